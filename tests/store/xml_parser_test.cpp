/*
 * Tests parseXml, which feeds a document to an XmlHandler as start-element, end-element and
 * character events, and reports failure through the text and line of an XmlParseError.
 * RecordingHandler turns every event into one string, so a whole parse compares as a single
 * vector. It can also stop the parse by setting abortReason when a chosen element starts. The last
 * test clears the store of parsed documents with forgetParsedDocuments. A repeat parse of the same
 * text must then behave exactly like a fresh one, including where a handler stops it.
 */
#include "store/xml_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace palavrine {
namespace {

// Writes every event as one line, so a whole parse can be compared at once.
class RecordingHandler : public XmlHandler {
  public:
    // Holds one entry per event, with attributes appended as key=value in the order they were
    // delivered.
    std::vector<std::string> events;
    std::string stopAtStartOf; // element whose start tag stops the parse

    void startElement(std::string_view name, const Attributes& attributes) override {
        std::string event = "start " + std::string(name);
        for (const auto& [key, value] : attributes)
            event += " " + std::string(key) + "=" + std::string(value);
        events.push_back(event);
        // Setting abortReason is how a handler stops the parse; parseXml then returns false with
        // this reason as the error text.
        if (name == stopAtStartOf)
            abortReason = "too many things";
    }
    void endElement(std::string_view name) override { events.push_back("end " + std::string(name)); }
    void characters(std::string_view text) override {
        // Consecutive text callbacks are joined into one entry, so the result does not depend on
        // how the character data was split.
        if (!events.empty() && events.back().rfind("text ", 0) == 0)
            events.back() += text;
        else
            events.push_back("text " + std::string(text));
    }
};

TEST(ParseXml, DeliversElementsAttributesInOrderAndDecodedText) {
    RecordingHandler handler;
    XmlParseError error;
    const bool parsed = parseXml("<?xml version='1.0' encoding='utf-8'?>\r\n"
                                 "<a z=\"1\" b=\"&quot;x&amp;\"><c>T&#39;s\xC3\xA9</c></a>\r\n",
                                 handler, error);
    ASSERT_TRUE(parsed);
    // Attributes keep document order, with z before b. Entities are decoded in attribute values
    // and in text. The XML declaration and the line break after the root give no events.
    const std::vector<std::string> expected = {"start a z=1 b=\"x&", "start c", "text T's\xC3\xA9", "end c",
                                               "end a"};
    EXPECT_EQ(handler.events, expected);
}

TEST(ParseXml, ReportsExpatsTextAndLineForMalformedDocuments) {
    struct Case {
        std::string content;
        std::string text;
        long line;
    };
    const Case cases[] = {
        {"<a>\r\n<b>\r\n</a>\r\n", "mismatched tag", 3},
        {"", "no element found", 1},
        {"<a>\n\n", "no element found", 3},
        {"<a>\xC3</a>", "not well-formed (invalid token)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        RecordingHandler handler;
        XmlParseError error;
        EXPECT_FALSE(parseXml(c.content, handler, error));
        EXPECT_EQ(error.text, c.text);
        EXPECT_EQ(error.line, c.line);
    }
}

TEST(ParseXml, AHandlerStopsTheParseWithItsReasonAndNoFurtherEvents) {
    RecordingHandler handler;
    handler.stopAtStartOf = "b";
    XmlParseError error;
    EXPECT_FALSE(parseXml("<a>\n<b/>\n<c>text</c>\n</a>", handler, error));
    EXPECT_EQ(error.text, "too many things");
    EXPECT_EQ(error.line, 2);
    // Events stop at the start of b, so not even b's end reaches the handler, and the error line
    // is the line of b.
    const std::vector<std::string> expected = {"start a", "text \n", "start b"};
    EXPECT_EQ(handler.events, expected);
}

TEST(ParseXml, AStaleReasonFromAnEarlierParseDoesNotStopTheNextOne) {
    RecordingHandler handler;
    // A reason already set before the parse starts is not taken as a request to stop.
    handler.abortReason = "left over";
    XmlParseError error;
    EXPECT_TRUE(parseXml("<a/>", handler, error));
}

// A document read again is handed over from what the first parse delivered: the same events, and
// a handler that stops at any element gets the error a fresh parse would give.
TEST(ParseXml, ADocumentReadAgainGivesWhatAFreshParseGives) {
    const std::string document =
        "<?xml version='1.0' encoding='utf-8'?>\r\n<a n=\"1\">\r\n<b k='&amp;'>x\r\ny</b>"
        "\r\n\r\n<c/><d>\n<e>&#233;</e></d>\n</a>\n";
    // The empty name never matches an element, which gives a run with no stop; the other names
    // stop the parse at each element in turn, from the root down to the deepest.
    for (const std::string stop : {"", "a", "b", "c", "d", "e"}) {
        SCOPED_TRACE(stop);
        // Each round starts with no stored document, so the stopped parse below really reads the
        // text.
        forgetParsedDocuments();
        RecordingHandler fresh;
        fresh.stopAtStartOf = stop;
        XmlParseError freshError;
        const bool freshParsed = parseXml(document, fresh, freshError);

        RecordingHandler whole;
        XmlParseError wholeError;
        // This complete parse with no stop happens before the repeat parse that is compared
        // against the fresh one.
        ASSERT_TRUE(parseXml(document, whole, wholeError));
        RecordingHandler again;
        again.stopAtStartOf = stop;
        XmlParseError againError;
        EXPECT_EQ(parseXml(document, again, againError), freshParsed);
        EXPECT_EQ(again.events, fresh.events);
        EXPECT_EQ(againError.text, freshError.text);
        EXPECT_EQ(againError.line, freshError.line);
    }
}

} // namespace
} // namespace palavrine
