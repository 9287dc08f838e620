/*
 * Copies numbers from the XML into a Tuning: an opening tag picks a key, the text after it is
 * converted and stored through that key's member pointer, and a closing tag drops the key.
 */
#include "Play/PlayManager/VariableParserDelegate.h"

#include <algorithm>
#include <cstdlib>

namespace nubbo {

void VariableParserDelegate::startElement(std::string_view name, const XmlAttributes& /*attributes*/) {
    const auto key = std::ranges::find(keys_, name, &TuningKey::name);
    // An unknown element nested in a known one clears the key, so text after it is skipped too.
    openKey_ = key == keys_.end() ? nullptr : &*key;
}

void VariableParserDelegate::text(std::string_view text) {
    if (!openKey_) return;
    const std::string number(text);
    if (const auto* whole = std::get_if<int Tuning::*>(&openKey_->member)) {
        values_.*(*whole) = std::atoi(number.c_str());
    } else {
        values_.*std::get<float Tuning::*>(openKey_->member) = convert(number);
    }
}

float VariableParserDelegate::convert(const std::string& number) const {
    if (openKey_->conversion == TuningKey::Conversion::Whole) return static_cast<float>(std::atoi(number.c_str()));
    const double value = std::strtod(number.c_str(), nullptr);
    // With a posScale_ of 0.5, "30" becomes 15 when Scaled and stays 30 when Plain.
    return static_cast<float>(openKey_->conversion == TuningKey::Conversion::Scaled ? value * posScale_ : value);
}

}  // namespace nubbo
