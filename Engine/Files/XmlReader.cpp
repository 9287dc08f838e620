/*
 * Runs a whole document through Expat in a single call and passes the events on to a delegate.
 * Character data is gathered in a relay and handed over just before the next start or end tag, so
 * the delegate sees text and tags in document order.
 */
#include "Files/XmlReader.h"

#include <expat.h>

#include <memory>

#include "Core/Report.h"

namespace engine {
namespace {

/// Expat cuts text at line ends and entities; this joins the pieces again.
struct Relay {
    XmlDelegate& delegate;
    std::string text;

    void flushText() {
        // For "a &amp; b" the pieces gathered make one call with "a & b".
        if (!text.empty()) delegate.text(text);
        text.clear();
    }
};

void onStart(void* user, const char* name, const char** pairs) {
    auto& relay = *static_cast<Relay*>(user);
    relay.flushText();
    XmlAttributes attributes;
    // Expat gives names and values alternately in one array that ends with a null pointer.
    for (; *pairs; pairs += 2) attributes.emplace_back(pairs[0], pairs[1]);
    relay.delegate.startElement(name, attributes);
}

void onText(void* user, const char* text, int length) {
    static_cast<Relay*>(user)->text.append(text, static_cast<std::size_t>(length));
}

void onEnd(void* user, const char* name) {
    auto& relay = *static_cast<Relay*>(user);
    relay.flushText();
    relay.delegate.endElement(name);
}

}  // namespace

bool readXml(ByteView document, XmlDelegate& delegate) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    // XML_Parse takes its length as an int, so a larger document is refused rather than cut by the
    // cast.
    if (!parser || !std::in_range<int>(document.size())) return false;
    Relay relay{delegate, {}};
    XML_SetUserData(parser.get(), &relay);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onText);
    // XML_TRUE marks this as the last piece, which makes a document that ends with open elements
    // an error.
    return XML_Parse(parser.get(), asText(document).data(), static_cast<int>(document.size()), XML_TRUE) ==
           XML_STATUS_OK;
}

bool readXmlFile(std::string_view path, XmlDelegate& delegate) {
    const auto bytes = readFile(path);
    if (bytes && readXml(*bytes, delegate)) return true;
    reportMissing("XML file", path);
    return false;
}

}  // namespace engine
