// The venues file of a round: one line per venue, "<id> [SN] <name>" or "<id> <name>", CR LF.
#include "store/venues_file.h"

#include "model/tournament.h"
#include "store/atomic_file.h"
#include "store/number_scan.h"
#include "store/paths.h"
#include "store/text_lines.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace palavrine {

namespace {

// Longer lines are cut; what follows up to the line end belongs to the same venue.
constexpr std::size_t kMaxLineLength = 1022;

// The lines of the venues file one by one, each cut to the longest line the format allows.
class LineReader {
  public:
    explicit LineReader(std::string_view content) : content_(content) {}

    bool next(std::string_view& line) {
        if (pos_ >= content_.size())
            return false;
        line = nextLine(content_, pos_);
        if (line.size() > kMaxLineLength)
            line = line.substr(0, kMaxLineLength);
        return true;
    }

  private:
    std::string_view content_;
    std::size_t pos_ = 0;
};

void readVenueLine(Venue& slot, std::string_view line, int32_t id) {
    std::size_t nameStart = 0;
    int32_t ignored = 0;
    scanInt32(line, nameStart, ignored);
    while (nameStart < line.size() && isBlank(line[nameStart]))
        ++nameStart;
    std::string_view rest = line.substr(nameStart);
    // The mark is taken without its blank: any one character may separate it from the name.
    const std::string_view mark = kSpecialNeedsMark.substr(0, kSpecialNeedsMark.size() - 1);
    slot.specialNeeds = rest.starts_with(mark);
    if (slot.specialNeeds) {
        // The mark and one separating character; a mark at the line end leaves no name.
        const std::size_t skip = mark.size() + 1;
        rest = rest.substr(std::min(skip, rest.size()));
    }
    // Longer names leave the slot's previous name in place.
    if (rest.size() <= static_cast<std::size_t>(kVenueNameLimit))
        slot.name.assignBytes(rest);
    slot.id = id;
}

// Every line of a venues file starts with its venue's id, and an empty line stands for an empty
// venue. A line that starts otherwise, or a NUL byte, is no venues file at all: read as one, it would
// put its garbage into the draw as a venue.
bool looksLikeVenues(std::string_view content) {
    if (content.find('\0') != std::string_view::npos)
        return false;
    LineReader lines(content);
    std::string_view line;
    while (lines.next(line)) {
        std::size_t at = 0;
        while (at < line.size() && isBlank(line[at]))
            ++at;
        if (at < line.size() && (line[at] == '-' || line[at] == '+'))
            ++at;
        const bool empty = line.find_first_not_of(" \t\r") == std::string_view::npos;
        if (!empty && (at >= line.size() || line[at] < '0' || line[at] > '9'))
            return false;
    }
    return true;
}

} // namespace

bool writeVenues(const Tournament& tournament, const std::string& path, bool force) {
    const std::string fullPath = tournament.resolve(path);
    if (!force && fileExists(fullPath))
        return true;
    std::string content;
    const int count = std::clamp(tournament.venueCount, 0, kMaxVenues);
    for (int index = 0; index < count; ++index) {
        const Venue& venue = tournament.venues[static_cast<std::size_t>(index)];
        content += std::to_string(venue.id);
        content += " ";
        if (venue.specialNeeds)
            content += kSpecialNeedsMark;
        content += venue.name.view();
        content += "\r\n";
    }
    return writeFileAtomically(fullPath, content);
}

bool writeRoundVenues(const Tournament& tournament) {
    return writeVenues(tournament, venuesPath(tournament.roundsDone + 1, tournament.branch.view()),
                       tournament.isLatestRound);
}

bool readVenues(Tournament& tournament, const std::string& path) {
    std::string content;
    if (!readWholeFile(tournament.resolve(path), content) || !looksLikeVenues(content)) {
        tournament.venuesLoaded = false;
        return false;
    }
    tournament.venueCount = 0;
    LineReader lines(content);
    std::string_view line;
    // The table holds 128 venues; further lines are outside the format and are not read.
    while (tournament.venueCount < kMaxVenues && lines.next(line)) {
        const int32_t id = leadingInt32(line);
        if (id == -1)
            continue;
        readVenueLine(tournament.venues[static_cast<std::size_t>(tournament.venueCount)], line, id);
        ++tournament.venueCount;
    }
    tournament.venuesLoaded = true;
    const int32_t largest = tournament.venueCount == 0 ? 0 : tournament.largestVenueId();
    tournament.nextVenueId = largest == std::numeric_limits<int32_t>::max() ? largest : largest + 1;
    return true;
}

} // namespace palavrine
