#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

// Receives the events of one expat parse. Attributes come as name/value pairs in document order.
class XmlHandler {
  public:
    using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;
    virtual ~XmlHandler() = default;
    virtual void startElement(std::string_view name, const Attributes& attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    virtual void characters(std::string_view text) = 0;
    // A handler may stop the parse (a damaged file beyond the format); the text becomes the error.
    std::string abortReason;
};

struct XmlParseError {
    std::string text; // expat's text for the error code, or the handler's reason
    long line = 0;    // expat's current line number
};

// Parses `content` as one final buffer with no encoding given (the declaration decides).
// False with `error` filled when the document is not well-formed or the handler stopped it.
// A document parsed whole before on this thread is not parsed again: its events are handed over as
// expat delivered them, and a handler that stops them gets the same error.
bool parseXml(std::string_view content, XmlHandler& handler, XmlParseError& error);

// Drops the documents kept for parsing again.
void forgetParsedDocuments();

} // namespace palavrine
