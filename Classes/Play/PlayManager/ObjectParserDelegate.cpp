/*
 * Builds one tileObject from each "Object" element of an XML document. The start tag opens the
 * object, text fills the field named by the innermost open element, and the end tag hands the
 * finished object to onObject_.
 */
#include "Play/PlayManager/ObjectParserDelegate.h"

#include <strings.h>

#include <cstdlib>

namespace nubbo {
namespace {

constexpr std::string_view kObjectElement = "Object";
/// Only the tens of "Special" matter in play.
constexpr int kSpecialPerKind = 10;

constexpr std::pair<std::string_view, float tileObject::*> kExtents[] = {
    {"Left", &tileObject::left},
    {"Right", &tileObject::right},
    {"Top", &tileObject::top},
    {"Bottom", &tileObject::bottom},
};

std::string getAttribute(const XmlAttributes& attributes, const char* name) {
    for (const auto& [key, value] : attributes) {
        if (strcasecmp(key.c_str(), name) == 0) return value;
    }
    return {};
}

}  // namespace

void ObjectParserDelegate::startElement(std::string_view name, const XmlAttributes& attributes) {
    openElement_ = name;
    if (name == kObjectElement) object_ = tileObject{.name = getAttribute(attributes, "Name")};
}

void ObjectParserDelegate::text(std::string_view text) {
    if (!object_) return;
    // The view need not end in a null character, which atoi and strtod rely on, hence the copy.
    const std::string value(text);
    if (openElement_ == "ID") object_->id = std::atoi(value.c_str());
    if (openElement_ == "FileName") object_->fileName = value;
    if (openElement_ == "Special") {
        // Integer division drops the last digit: 27 gives kind 2.
        object_->specialKind = static_cast<specialBlockKind>(std::atoi(value.c_str()) / kSpecialPerKind);
    }
    for (const auto& [element, extent] : kExtents) {
        if (openElement_ != element) continue;
        (*object_).*extent = static_cast<float>(std::strtod(value.c_str(), nullptr) * posScale_);
    }
}

void ObjectParserDelegate::endElement(std::string_view name) {
    // Without this, the white space after a closing tag would count as that element's text, and a
    // line break after "ID" would set the id to 0.
    openElement_.clear();
    if (name != kObjectElement || !object_) return;
    onObject_(std::move(*object_));
    object_.reset();
}

}  // namespace nubbo
