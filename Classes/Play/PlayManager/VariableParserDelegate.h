#pragma once

#include <span>

#include "Files/XmlReader.h"
#include "Play/PlayManager/TuningKeys.h"

namespace nubbo {

/// Reads one tuning file: the text of each element that is named after one of its keys, however deep it lies.
class VariableParserDelegate : public XmlDelegate {
public:
    VariableParserDelegate(std::span<const TuningKey> keys, float posScale, Tuning& values)
        : keys_(keys), posScale_(posScale), values_(values) {}

    void startElement(std::string_view name, const XmlAttributes& attributes) override;
    void text(std::string_view text) override;
    void endElement(std::string_view /*name*/) override { openKey_ = nullptr; }

private:
    float convert(const std::string& number) const;

    std::span<const TuningKey> keys_;
    float posScale_;
    Tuning& values_;
    const TuningKey* openKey_ = nullptr;
};

}  // namespace nubbo
