/*
 * Reads XML into a tree of Elements with Expat and writes such trees back as text. The callbacks
 * share a Reader, whose stack holds the elements still open; a closing tag moves the finished
 * element from the stack into its parent. Writing goes down the tree recursively and escapes text
 * and attribute values on the way.
 */
#include "Art/Drawing/Element.h"

#include <expat.h>

#include <memory>

#include "Core/Syntax.h"

namespace bake::art {
namespace {

struct Reader {
    XML_Parser parser;
    // Begins with one element without a tag, which stands for the document and gives the root a
    // parent to close into.
    std::vector<Element> open{1};
};

bool isForeign(const std::string& name) {
    // A colon marks a name space prefix: "editor:label" is foreign, "xml:space" is not.
    return name.starts_with("xmlns") || (name.find(':') != std::string::npos && !name.starts_with("xml:"));
}

void onStart(void* data, const char* tag, const char** attributes) {
    auto& reader = *static_cast<Reader*>(data);
    Element& element = reader.open.emplace_back(Element{tag});
    element.line = static_cast<int>(XML_GetCurrentLineNumber(reader.parser));
    for (; *attributes; attributes += 2) {
        // Renamed before the test below, which would otherwise drop it for its colon.
        const std::string name = attributes[0] == std::string_view("xlink:href") ? "href" : attributes[0];
        if (!isForeign(name)) element.attributes[name] = attributes[1];
    }
}

void onEnd(void* data, const char*) {
    auto& open = static_cast<Reader*>(data)->open;
    Element element = std::move(open.back());
    open.pop_back();
    // The children of a foreign element have gathered inside it by now and are dropped with it.
    if (!isForeign(element.tag)) open.back().children.push_back(std::move(element));
}

void onText(void* data, const char* text, int length) {
    Element& parent = static_cast<Reader*>(data)->open.back();
    // Elsewhere text is ignored, so the indentation between shapes leaves no children behind.
    if (parent.tag != "style" && parent.tag != "tspan" && !parent.tag.starts_with("text")) return;
    // Expat may deliver one stretch of text in several pieces, which are joined here into one text
    // child.
    if (parent.children.empty() || !parent.children.back().tag.empty()) parent.children.emplace_back();
    parent.children.back().text.append(text, length);
}

}  // namespace

const std::string& Element::attribute(const std::string& name) const {
    // Static, so that the reference returned stays valid after the call.
    static const std::string kAbsent;
    const auto found = attributes.find(name);
    return found == attributes.end() ? kAbsent : found->second;
}

std::string Element::take(const std::string& name) {
    auto node = attributes.extract(name);
    // For an absent attribute the extracted node is empty, and so is the result.
    return node ? std::move(node.mapped()) : "";
}

std::string Element::openingTag() const {
    std::string result = "<" + tag;
    // The map is sorted by name, so the order of attributes in the file makes no difference to the
    // text.
    for (const auto& [name, value] : attributes) result += " " + name + "=\"" + escapeXml(value) + "\"";
    return result + ">";
}

std::string Element::markup() const {
    if (tag.empty()) return escapeXml(text);
    std::string result = openingTag();
    for (const Element& child : children) result += child.markup();
    return result + "</" + tag + ">";
}

Element parseElements(const std::string& file, const std::string& text) {
    // Malformed text is met here first, which is why the result of XML_Parse() below is not looked
    // at.
    checkXml(file, text);
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    Reader reader{parser.get()};
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onText);
    XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE);
    // A foreign root was dropped in onEnd(), and leaves an empty Element to return.
    return reader.open[0].children.empty() ? Element{} : std::move(reader.open[0].children[0]);
}

std::string escapeXml(const std::string& text) {
    if (text.find_first_of("&<\"") == std::string::npos) return text;
    std::string result;
    for (const char letter : text) {
        // The double quote is among these because openingTag() puts attribute values between
        // double quotes.
        switch (letter) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '"': result += "&quot;"; break;
            default: result += letter;
        }
    }
    return result;
}

}  // namespace bake::art
