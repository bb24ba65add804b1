/*
 * Writes the shared HTML head and the navigation bar of the round pages, taking each page kind's
 * title and link label from one table indexed by PageKind. WriteNavigation builds the title,
 * writes the head, then a row of links to every kind and, for round-page kinds, a row of links to
 * rounds 1 to count in branch main's folders, and ends with the title as a paragraph.
 */
#include "publish/page_head.h"

#include "store/paths.h"

#include <array>

namespace palavrine {
namespace {

struct KindText {
    std::string_view baseTitle;
    std::string_view label;
};

// Rows follow the PageKind values 1 to 6; a new kind needs a row here at the same place.
constexpr std::array<KindText, 6> kKinds = {{
    {"Team Tab After Round ", "Team Tab"},
    {"Speaker Tab After Round ", "Speaker Tab"},
    {"Debates In Round ", "Debates"},
    {"Statistics After Round ", "Statistics"},
    {"Positions Up To Round ", "Positions"},
    {"Motions Up To Round ", "Motions"},
}};

const KindText& textOf(PageKind kind) {
    // PageKind starts at 1, so TeamTab reads row 0.
    return kKinds[static_cast<std::size_t>(kind) - 1];
}

// The motions page lists all motions so far and is not one of the pages every round links to.
bool isRoundPage(PageKind kind) {
    return kind != PageKind::Motions;
}

} // namespace

std::string_view pageBaseTitle(PageKind kind) {
    return textOf(kind).baseTitle;
}

std::string roundPageFileName(PageKind kind, int round) {
    return std::string(pageBaseTitle(kind)) + std::to_string(round) + ".html";
}

void WriteHtmlHead(std::string& page, std::string_view title, bool inRoot) {
    page += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n";
    page += "<html><head><title>";
    page += title;
    page += "</title>\n";
    page += inRoot ? "<link href=\"palavrine.css\" rel=\"stylesheet\" type=\"text/css\">\n"
                   : "<link href=\"../palavrine.css\" rel=\"stylesheet\" type=\"text/css\">\n";
    page += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>\n";
}

void WriteNavigation(std::string& page, bool inRoot, PageKind kind, int round, int count) {
    const std::string prefix = inRoot ? "" : "../";
    // The base titles end with a blank, so the title has two before the number.
    const std::string title = std::string(pageBaseTitle(kind)) + " " + std::to_string(round);
    WriteHtmlHead(page, title, inRoot);

    page += "<body><table border='1' cellspacing='0' cellpadding='2'><tr>";
    for (int k = 1; k <= static_cast<int>(kKinds.size()); ++k) {
        const auto linked = static_cast<PageKind>(k);
        page += "<td><a href='";
        // Round-page kinds link to this round's file beside the current page. Motions links to the
        // page of round `count` in its main folder, so with count 4 the link ends in "Motions Up
        // To Round 4.html".
        if (isRoundPage(linked))
            page += roundPageFileName(linked, round);
        else
            page += prefix + roundFolderName(count, "main") + "/" + roundPageFileName(linked, count);
        page += "'>";
        page += textOf(linked).label;
        page += "</a></td>";
    }
    page += "</tr></table>\n";

    // The motions page gets no row of round links.
    if (isRoundPage(kind)) {
        page += "<br><table border='1' cellspacing='0' cellpadding='2' width='100%'><tr>";
        for (int i = 1; i <= count; ++i) {
            const std::string number = std::to_string(i);
            page += "<td><a href='" + prefix + roundFolderName(i, "main") + "/" + roundPageFileName(kind, i) +
                    "'>Round " + number + "</a></td>";
        }
        page += "</tr></table>\n";
    }
    page += "<p>" + title + "</p>";
}

} // namespace palavrine
