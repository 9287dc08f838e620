#pragma once

#include <functional>
#include <optional>

#include "Files/XmlReader.h"
#include "Play/PlayManager/tileObject.h"

namespace nubbo {

/// Reads the object catalogue, and hands over each record at the end of its "Object" element.
class ObjectParserDelegate : public XmlDelegate {
public:
    ObjectParserDelegate(float posScale, std::function<void(tileObject)> onObject)
        : posScale_(posScale), onObject_(std::move(onObject)) {}

    void startElement(std::string_view name, const XmlAttributes& attributes) override;
    void text(std::string_view text) override;
    void endElement(std::string_view name) override;

private:
    float posScale_;
    std::function<void(tileObject)> onObject_;
    std::string openElement_;
    std::optional<tileObject> object_;
};

}  // namespace nubbo
