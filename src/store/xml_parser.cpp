// The one place that talks to expat: turns its C callbacks into calls on an XmlHandler and its error
// state into an XmlParseError.
#include "store/xml_parser.h"

#include <expat.h>

#include <climits>
#include <cstdint>
#include <deque>

namespace palavrine {

namespace {

// The events of a document parsed whole, kept so that the same bytes read again (a command reads
// every earlier round several times) are handed to the handler without parsing them again.
struct Recording {
    enum class Kind : uint8_t { Start, End, Text };
    struct Piece {
        uint32_t offset;
        uint32_t size;
    };
    struct Event {
        Kind kind;
        Piece text;              // the name, or the characters
        uint32_t firstAttribute; // into `attributes`, name and value pieces in turn
        uint32_t attributeCount;
    };
    std::string content;
    std::string strings;
    std::vector<Event> events;
    std::vector<Piece> attributes;

    Piece keep(std::string_view text) {
        const Piece piece{static_cast<uint32_t>(strings.size()), static_cast<uint32_t>(text.size())};
        strings.append(text);
        return piece;
    }
    std::string_view view(Piece piece) const {
        return std::string_view(strings).substr(piece.offset, piece.size);
    }
    std::size_t bytes() const {
        return content.size() + strings.size() + events.size() * sizeof(Event) +
               attributes.size() * sizeof(Piece);
    }
};

// A few rounds of teams and adjudicators files at the largest size; the oldest go first.
constexpr std::size_t kRecordingBudget = 64u << 20;

struct RecordingCache {
    std::deque<Recording> recordings;
    std::size_t bytes = 0;

    const Recording* find(std::string_view content) const {
        for (const Recording& recording : recordings)
            if (recording.content == content)
                return &recording;
        return nullptr;
    }
    void add(Recording&& recording) {
        // Offsets are 32 bits; a document that large is parsed every time.
        if (recording.bytes() > kRecordingBudget || recording.strings.size() > UINT32_MAX)
            return;
        bytes += recording.bytes();
        recordings.push_back(std::move(recording));
        while (bytes > kRecordingBudget) {
            bytes -= recordings.front().bytes();
            recordings.pop_front();
        }
    }
};

// Per thread, so that no lock is needed; each thread reads its own tournament.
thread_local RecordingCache cache;

struct ParseContext {
    XML_Parser parser;
    XmlHandler& handler;
    Recording* recording; // null once the handler stopped the parse
};

void record(ParseContext& context, Recording::Kind kind, std::string_view text,
            const XmlHandler::Attributes* attributes = nullptr) {
    Recording& recording = *context.recording;
    Recording::Event event{kind, recording.keep(text), static_cast<uint32_t>(recording.attributes.size()), 0};
    if (attributes) {
        for (const auto& [name, value] : *attributes) {
            recording.attributes.push_back(recording.keep(name));
            recording.attributes.push_back(recording.keep(value));
        }
        event.attributeCount = static_cast<uint32_t>(attributes->size());
    }
    recording.events.push_back(event);
}

// After a handler has asked to stop, expat may still deliver an event or two; they must not reach it.
bool isStopping(const ParseContext& context) {
    return !context.handler.abortReason.empty();
}

void stopWhenAsked(ParseContext& context) {
    if (isStopping(context)) {
        XML_StopParser(context.parser, XML_FALSE);
        context.recording = nullptr;
    }
}

void XMLCALL onStartElement(void* userData, const XML_Char* name, const XML_Char** attributes) {
    auto& context = *static_cast<ParseContext*>(userData);
    if (isStopping(context))
        return;
    XmlHandler::Attributes pairs;
    for (const XML_Char** attribute = attributes; attribute[0] != nullptr; attribute += 2)
        pairs.emplace_back(attribute[0], attribute[1]);
    if (context.recording)
        record(context, Recording::Kind::Start, name, &pairs);
    context.handler.startElement(name, pairs);
    stopWhenAsked(context);
}

void XMLCALL onEndElement(void* userData, const XML_Char* name) {
    auto& context = *static_cast<ParseContext*>(userData);
    if (isStopping(context))
        return;
    if (context.recording)
        record(context, Recording::Kind::End, name);
    context.handler.endElement(name);
    stopWhenAsked(context);
}

void XMLCALL onCharacters(void* userData, const XML_Char* text, int length) {
    auto& context = *static_cast<ParseContext*>(userData);
    if (isStopping(context) || length <= 0)
        return;
    const std::string_view characters(text, static_cast<std::size_t>(length));
    if (context.recording)
        record(context, Recording::Kind::Text, characters);
    context.handler.characters(characters);
    stopWhenAsked(context);
}

long clampLine(XML_Size line) {
    return line > static_cast<XML_Size>(LONG_MAX) ? LONG_MAX : static_cast<long>(line);
}

// Parses with expat, recording the events when `recording` is given; the recording is complete
// only when true is returned.
bool parseWithExpat(std::string_view content, XmlHandler& handler, XmlParseError& error,
                    Recording* recording) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (parser == nullptr) {
        error.text = "out of memory";
        error.line = 0;
        return false;
    }
    ParseContext context{parser, handler, recording};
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

// Stops a parse at the event with the given index, counted from 0.
class EventCounter : public XmlHandler {
  public:
    explicit EventCounter(std::size_t stopAt) : m_left(stopAt) {}
    void startElement(std::string_view, const Attributes&) override { count(); }
    void endElement(std::string_view) override { count(); }
    void characters(std::string_view) override { count(); }

  private:
    void count() {
        if (m_left-- == 0)
            abortReason = "stopped";
    }
    std::size_t m_left;
};

// The recorded events in order, as expat delivered them, until the handler stops.
bool replay(const Recording& recording, XmlHandler& handler, XmlParseError& error) {
    XmlHandler::Attributes pairs;
    for (const Recording::Event& event : recording.events) {
        switch (event.kind) {
        case Recording::Kind::Start:
            pairs.clear();
            for (uint32_t index = 0; index < event.attributeCount; ++index)
                pairs.emplace_back(
                    recording.view(recording.attributes[event.firstAttribute + 2 * index]),
                    recording.view(recording.attributes[event.firstAttribute + 2 * index + 1]));
            handler.startElement(recording.view(event.text), pairs);
            break;
        case Recording::Kind::End:
            handler.endElement(recording.view(event.text));
            break;
        case Recording::Kind::Text:
            handler.characters(recording.view(event.text));
            break;
        }
        if (!handler.abortReason.empty()) {
            // Rare: the line is where expat stands when stopped at this very event.
            EventCounter counter(static_cast<std::size_t>(&event - recording.events.data()));
            parseWithExpat(recording.content, counter, error, nullptr);
            error.text = handler.abortReason;
            return false;
        }
    }
    return true;
}

} // namespace

void forgetParsedDocuments() {
    cache = RecordingCache{};
}

bool parseXml(std::string_view content, XmlHandler& handler, XmlParseError& error) {
    handler.abortReason.clear();
    // expat takes the length as an int; no data file comes near that size.
    if (content.size() > static_cast<std::size_t>(INT_MAX)) {
        error.text = "file too large";
        error.line = 0;
        return false;
    }
    if (const Recording* recorded = cache.find(content))
        return replay(*recorded, handler, error);
    Recording recording;
    recording.content.assign(content);
    // Sized from the document at once: growing them event by event costs more than the parse.
    recording.strings.reserve(content.size());
    recording.events.reserve(content.size() / 16);
    recording.attributes.reserve(content.size() / 32);
    if (!parseWithExpat(content, handler, error, &recording))
        return false;
    cache.add(std::move(recording));
    return true;
}

} // namespace palavrine
