/*
 * Builds the next round's slides from the tournament's .pptx template. CreateRoundSlides finds and
 * opens the template and writes the round number into the first slide holding "#r". It then keeps
 * copying the slide after that one, filling its debate tags through FillDebateSlide and fillTags,
 * and pasting the unfilled copy behind it until every debate is shown. The motion goes into the
 * first later slide holding "#m", and the deck is saved into the round folder, with a retry
 * offered. Each debate slide reports the highest tag digit it used, and the caller advances by
 * that many debates.
 */
#include "publish/round_slides.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "publish/draw_order.h"
#include "publish/presentation.h"
#include "store/codepage.h"
#include "store/paths.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace palavrine {
namespace {

// Only ASCII letters are lowered and other bytes pass unchanged, so `wanted` has to be given in
// lowercase to match.
std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A file of the tournament folder whose name matches `wanted` without regard to case.
std::optional<std::string> findWithoutCase(const Tournament& tournament, std::string_view wanted) {
    namespace fs = std::filesystem;
    std::error_code error;
    // An empty folder means the current directory. The error_code overloads make a failing listing
    // end the search with no file found.
    const fs::path folder = tournament.folder.empty() ? fs::path(".") : fs::path(tournament.folder);
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (lowerAscii(entry->path().filename().string()) == wanted)
            return entry->path().string();
    return std::nullopt;
}

// Names are joined with ", " in the order panelInClassOrder returns; the text is empty when that
// order holds no adjudicator.
std::string panelText(const Tournament& tournament, const Debate* debate) {
    std::string text;
    for (const Adjudicator* adjudicator : panelInClassOrder(tournament, debate)) {
        if (!text.empty())
            text += ", ";
        text += adjudicator->name.view();
    }
    return text;
}

// The length of the UTF-8 character that starts `text`.
std::size_t characterLength(std::string_view text) {
    // UTF-8 continuation bytes have the bit pattern 10xxxxxx, so "é" (C3 A9) gives 2. A lone byte
    // always counts as 1.
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// Scans from '#' to '#'. For example, "#v2" with first 0 gives k 2 and debate index 1, the second
// venue in use, and skips the two characters "v2". A '#' that starts no tag is copied as it
// stands.
std::string fillTags(Tournament& tournament, std::string_view text, int first, int& highest,
                     const std::function<void()>& venueFilled) {
    const std::string round = std::to_string(tournament.roundsDone + 1);
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t hash = text.find('#', at);
        if (hash == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, hash - at);
        const std::string_view code = text.substr(hash + 1);
        // The digit after a code of `length` letters, or 0 when there is none (a "0" is text too).
        const auto digitAfter = [&](std::size_t length) {
            return code.size() > length && code[length] >= '1' && code[length] <= '9' ? code[length] - '0'
                                                                                      : 0;
        };
        // A team tag is two letters and a digit that positionOfCode accepts; anything else gets
        // -1.
        const int position = digitAfter(2) > 0 ? positionOfCode(code) : -1;

        int k = 0;
        std::size_t used = 0;
        // "#v" and a digit is tested before the team codes, and k is always 1 to 9, so a slide can
        // name at most nine debates.
        if (code.starts_with('v') && digitAfter(1) > 0) {
            k = digitAfter(1), used = 2;
        } else if (position >= 0) {
            k = digitAfter(2), used = 3;
        } else if (code.starts_with('j') && digitAfter(1) > 0) {
            k = digitAfter(1), used = 2;
        } else if (code.starts_with('r')) {
            // The character after "#r" goes with it; at the very end there is none to take.
            out += round;
            // In "#rX", `at` moves past the X; for "#r" at the end of the text it moves just past
            // the "r".
            at = hash + 2 + (code.size() > 1 ? characterLength(code.substr(1)) : 0);
            continue;
        } else {
            out += '#';
            at = hash + 1;
            continue;
        }
        // The highest digit is kept even when no venue matches, so slides past the draw still
        // advance the caller.
        highest = std::max(highest, k);
        // `d` counts from 0: with first 0, tag digit 1 is debate 0.
        const int d = first + k - 1;
        if (const Venue* venue = venueInUse(tournament, d)) {
            const Debate* debate = venue->debate;
            if (code.starts_with('v')) {
                // Venue names are converted from the ANSI code page, while team and adjudicator
                // names are appended as stored.
                out += utf8FromAnsi(venue->name.view());
                if (venueFilled)
                    venueFilled();
            } else if (code.starts_with('j')) {
                out += panelText(tournament, debate);
            } else if (const Team* team =
                           debate ? debate->teams[static_cast<std::size_t>(position)] : nullptr) {
                out += team->name.view();
            }
        }
        at = hash + 1 + used;
    }
    return out;
}

// Always returns false, so a caller can report and return in one statement.
[[nodiscard]] bool fail(Prompter& prompter, const std::string& message) {
    prompter.tell(kAlertTitle, message);
    return false;
}

} // namespace

bool ReplaceInSlide(Presentation& presentation, int slide, std::string_view find,
                    std::string_view replacement) {
    // Stops at the first shape whose text held `find`, so at most one replacement is made per
    // slide.
    for (int shape = 1; shape <= presentation.shapeCount(slide); ++shape)
        if (presentation.hasTextFrame(slide, shape) && presentation.replace(slide, shape, find, replacement))
            return true;
    return false;
}

int FillDebateSlide(Tournament& tournament, Presentation& presentation, int slide, int first,
                    const std::function<void()>& venueFilled) {
    int highest = 0;
    for (int shape = 1; shape <= presentation.shapeCount(slide); ++shape) {
        if (!presentation.hasTextFrame(slide, shape))
            continue;
        const std::string text = presentation.text(slide, shape);
        const std::string filled = fillTags(tournament, text, first, highest, venueFilled);
        if (filled != text)
            presentation.setText(slide, shape, filled);
    }
    return highest;
}

bool CreateRoundSlides(Tournament& tournament, Prompter& prompter,
                       const std::function<void(int percent)>& progress) {
    const int round = tournament.roundsDone + 1;
    const std::string branch = tournament.branch.str();
    if (!roundFolderPath(tournament, round, branch))
        return fail(prompter, kNoRoundFolder);

    const std::optional<std::string> templatePath = findWithoutCase(tournament, kSlidesTemplate);
    // If the template is missing or cannot be read and only the old .ppt template is found, the
    // message adds advice on converting it.
    if (!templatePath || !std::ifstream(*templatePath, std::ios::binary)) {
        const bool oldTemplate = findWithoutCase(tournament, "round presentation template.ppt").has_value();
        return fail(prompter, std::string(kSlidesTemplateMissing) + (oldTemplate ? kOldSlidesTemplate : ""));
    }
    const std::unique_ptr<Presentation> presentation = openPptx(*templatePath);
    if (!presentation)
        return fail(prompter, kSlidesTemplateUnreadable);

    int title = 0;
    for (int i = 1; i <= presentation->slideCount() && title == 0; ++i)
        if (ReplaceInSlide(*presentation, i, "#r", std::to_string(round)))
            title = i;
    // The debate slide must follow the title slide, so a title on the last slide leaves nothing to
    // copy.
    if (title == 0 || title == presentation->slideCount())
        return fail(prompter, kNoDebateSlides);

    // Sorting comes before filling, because the tag digits count debates in venue order.
    tournament.sortOrderByVenue();
    const int debates = tournament.debateCount();
    int venuesFilled = 0;
    const auto venueFilled = [&] {
        if (progress)
            progress((venuesFilled + 1) * 100 / (debates + 1));
        ++venuesFilled;
    };
    int slide = title + 1;
    // The slide is copied before it is filled, so the pasted copy still holds its tags and becomes
    // the next slide filled. With 5 debates and 2 per slide, `shown` goes 0, 2, 4, 6, filling
    // three slides and pasting twice.
    for (int shown = 0; shown < debates; ++slide) {
        presentation->copySlide(slide);
        const int perSlide = FillDebateSlide(tournament, *presentation, slide, shown, venueFilled);
        // Without debate tags the slide would be copied for ever.
        if (perSlide == 0)
            return fail(prompter, kNoDebateSlides);
        shown += perSlide;
        if (shown < debates && !presentation->pasteSlide(slide + 1))
            return fail(prompter, kSlidesTemplateUnreadable);
    }
    const std::string motion = utf8FromAnsi(tournament.motion);
    // The search starts at the slide after the last one filled.
    for (int i = slide; i <= presentation->slideCount(); ++i)
        if (ReplaceInSlide(*presentation, i, "#m", motion))
            break;

    const std::string number = std::to_string(round);
    const std::string output = tournament.resolve(roundSlidesFile(round, branch));
    const std::string question =
        "Could not write 'Round " + number + ".pptx' - maybe it is opened in another application?";
    // The save is retried until it succeeds or the user cancels. A cancel returns false without
    // another message.
    while (!presentation->saveAs(output))
        if (!prompter.askRetryCancel(kAlertTitle, question))
            return false;
    return true;
}

std::string roundSlidesFile(int round, std::string_view branch) {
    return roundFolderName(round, branch) + "/Round " + std::to_string(round) + ".pptx";
}

} // namespace palavrine
