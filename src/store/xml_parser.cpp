// The one place that talks to expat: turns its C callbacks into calls on an XmlHandler and its error
// state into an XmlParseError.
#include "store/xml_parser.h"

#include <expat.h>

#include <climits>

namespace palavrine {

namespace {

struct ParseContext {
    XML_Parser parser;
    XmlHandler& handler;
};

// After a handler has asked to stop, expat may still deliver an event or two; they must not reach it.
bool isStopping(const ParseContext& context) {
    return !context.handler.abortReason.empty();
}

void stopWhenAsked(ParseContext& context) {
    if (isStopping(context))
        XML_StopParser(context.parser, XML_FALSE);
}

void XMLCALL onStartElement(void* userData, const XML_Char* name, const XML_Char** attributes) {
    auto& context = *static_cast<ParseContext*>(userData);
    if (isStopping(context))
        return;
    XmlHandler::Attributes pairs;
    for (const XML_Char** attribute = attributes; attribute[0] != nullptr; attribute += 2)
        pairs.emplace_back(attribute[0], attribute[1]);
    context.handler.startElement(name, pairs);
    stopWhenAsked(context);
}

void XMLCALL onEndElement(void* userData, const XML_Char* name) {
    auto& context = *static_cast<ParseContext*>(userData);
    if (isStopping(context))
        return;
    context.handler.endElement(name);
    stopWhenAsked(context);
}

void XMLCALL onCharacters(void* userData, const XML_Char* text, int length) {
    auto& context = *static_cast<ParseContext*>(userData);
    if (isStopping(context) || length <= 0)
        return;
    context.handler.characters(std::string_view(text, static_cast<std::size_t>(length)));
    stopWhenAsked(context);
}

long clampLine(XML_Size line) {
    return line > static_cast<XML_Size>(LONG_MAX) ? LONG_MAX : static_cast<long>(line);
}

} // namespace

bool parseXml(std::string_view content, XmlHandler& handler, XmlParseError& error) {
    handler.abortReason.clear();
    // expat takes the length as an int; no data file comes near that size.
    if (content.size() > static_cast<std::size_t>(INT_MAX)) {
        error.text = "file too large";
        error.line = 0;
        return false;
    }
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (parser == nullptr) {
        error.text = "out of memory";
        error.line = 0;
        return false;
    }
    ParseContext context{parser, handler};
    XML_SetUserData(parser, &context);
    XML_SetElementHandler(parser, onStartElement, onEndElement);
    XML_SetCharacterDataHandler(parser, onCharacters);

    const XML_Status status = XML_Parse(parser, content.data(), static_cast<int>(content.size()), XML_TRUE);
    bool parsed = status == XML_STATUS_OK;
    if (!handler.abortReason.empty()) {
        parsed = false;
        error.text = handler.abortReason;
        error.line = clampLine(XML_GetCurrentLineNumber(parser));
    } else if (!parsed) {
        const XML_LChar* text = XML_ErrorString(XML_GetErrorCode(parser));
        error.text = text != nullptr ? text : "unknown error";
        error.line = clampLine(XML_GetCurrentLineNumber(parser));
    }
    XML_ParserFree(parser);
    return parsed;
}

} // namespace palavrine
