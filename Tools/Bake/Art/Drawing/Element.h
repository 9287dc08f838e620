#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake::art {

/// An XML element, or, without a tag, the text between elements.
struct Element {
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::string text;
    std::vector<Element> children;
    int line = 0;

    /// Empty when absent.
    const std::string& attribute(const std::string& name) const;
    /// Removes the attribute and gives what it held.
    std::string take(const std::string& name);

    std::string openingTag() const;
    std::string markup() const;
};

/// Gives the root. "xlink:href" reads as "href"; what editors add in name spaces of their own is dropped.
Element parseElements(const std::string& file, const std::string& text);

std::string escapeXml(const std::string& text);

}  // namespace bake::art
