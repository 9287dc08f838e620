/*
 * Runs a text through JsonCpp or Expat and turns the parser's first complaint into a `BakeError`
 * with its line. The text is already in memory, and `file` serves only to name it in the error.
 */
#include "Core/Syntax.h"

#include <expat.h>
#include <json/json.h>

#include <cstdio>
#include <memory>

#include "Core/BakeError.h"

namespace bake {

Json::Value parseJson(const std::string& file, const std::string& text) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string report;
    if (reader->parse(text.data(), text.data() + text.size(), &root, &report)) return root;

    // The report reads "* Line 3, Column 7\n  What is wrong\n".
    int line = 0;
    // The line stays 0 if the report does not begin in this form.
    std::sscanf(report.c_str(), "* Line %d", &line);
    // The search starts at the first newline and skips it and the indent, so it stops at the "W"
    // of "What". If nothing follows, the clamp to the size makes the message empty, where `substr`
    // would throw on npos.
    const size_t start = std::min(report.find_first_not_of(" \n", report.find('\n')), report.size());
    throw BakeError(file, line, report.substr(start, report.find('\n', start) - start));
}

void checkXml(const std::string& file, const std::string& text) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    // XML_TRUE marks this as the last of the text, so an element left open is an error and not a
    // wait for more.
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK) return;
    throw BakeError(file, static_cast<int>(XML_GetCurrentLineNumber(parser.get())),
                    XML_ErrorString(XML_GetErrorCode(parser.get())));
}

}  // namespace bake
