// Reads XML as a stream of events.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Files/Files.h"

namespace engine {

/// Names and values, in the order written.
using XmlAttributes = std::vector<std::pair<std::string, std::string>>;

class XmlDelegate {
public:
    virtual ~XmlDelegate() = default;

    virtual void startElement(std::string_view name, const XmlAttributes& attributes) = 0;
    /// All the text between two tags in one piece, white space included. Not called when there is none.
    virtual void text(std::string_view text) = 0;
    virtual void endElement(std::string_view name) = 0;
};

/// Returns false when the document is not well formed; the delegate has by then seen what came before the fault.
bool readXml(ByteView document, XmlDelegate& delegate);
/// The same for a file, which is reported when it is missing or damaged.
bool readXmlFile(std::string_view path, XmlDelegate& delegate);

}  // namespace engine
