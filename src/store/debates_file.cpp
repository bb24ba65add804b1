// The debates file of a round (the draw with its results, the motion and the panels) and its XML
// export. The file is white-space separated tokens: a header line "<count> <repeatless> <motion>",
// then per debate a venue line and four position lines, then "<adjudicator id> <venue id>" pairs.
// A position line is "<team ident> <rank field>[p] <speaker points>...", where the rank field is
// 4 minus the rank, in parentheses when a substitute team debated.
#include "store/debates_file.h"

#include "model/tournament.h"
#include "store/atomic_file.h"
#include "store/number_scan.h"
#include "store/paths.h"
#include "store/text_lines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace palavrine {

namespace {

constexpr int kMaxRepeatless = 15;
// Seat counters of the panels read back, one per venue id the format allows.
constexpr int kVenueIdLimit = 256;
constexpr int kNoResultField = 4;

int speakersPerTeam(const Tournament& tournament) {
    return std::clamp(static_cast<int>(tournament.teamSize), 0, kMaxTeamSize);
}

int32_t venueIdOf(const Debate& debate) {
    return debate.venue != nullptr ? debate.venue->id : -1;
}

void appendNumber(std::string& out, long long value) {
    out += std::to_string(value);
}

// Positions whose team or venue is missing make the round inconsistent; the caller records that.
bool appendDebateLines(std::string& out, const Debate& debate, int speakers) {
    bool complete = debate.venue != nullptr;
    appendNumber(out, venueIdOf(debate));
    out += "\r\n";
    for (int position = 0; position < kPositions; ++position) {
        const Team* team = debate.teams[position];
        if (team == nullptr)
            complete = false;
        appendNumber(out, team != nullptr ? team->ident : -1);
        const int32_t field = 4 - debate.ranks[position];
        if (debate.substituted[position]) {
            out += " (";
            appendNumber(out, field);
            out += ")";
        } else {
            out += " ";
            appendNumber(out, field);
        }
        if (team != nullptr && team->pulledUp)
            out += "p";
        for (int speaker = 0; speaker < speakers; ++speaker) {
            out += " ";
            appendNumber(out, debate.speakerPoints[position][speaker]);
        }
        out += "\r\n";
    }
    out += "\r\n";
    return complete;
}

std::string_view withoutLeadingBlanks(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    return text.substr(start);
}

class DebatesReader {
  public:
    DebatesReader(Tournament& tournament, std::string_view content)
        : tournament_(tournament), text_(content) {}

    bool read() {
        int32_t count = 0;
        int32_t repeatless = 0;
        if (!scanInt32(text_, pos_, count) || !scanInt32(text_, pos_, repeatless)) {
            tournament_.debatesLoaded = false;
            return false;
        }
        tournament_.repeatless = std::clamp(repeatless, 0, kMaxRepeatless);
        tournament_.motion = std::string(withoutLeadingBlanks(nextLine(text_, pos_)));
        if (!tournament_.createDebates(count)) {
            tournament_.debatesLoaded = false;
            return false;
        }
        // Exactly the teams in the draw take part in this round.
        for (auto& team : tournament_.teams)
            team->active = false;

        bool complete = true;
        for (Debate& debate : tournament_.debates) {
            complete = readDebate(debate);
            debate.setRankPointsFromRanks();
            if (!complete) {
                tournament_.debatesLoaded = false;
                break;
            }
        }
        if (complete)
            readPanels();
        // The draw decided who is active; the count shown and used elsewhere must follow it.
        tournament_.activeTeamCount =
            static_cast<int32_t>(std::count_if(tournament_.teams.begin(), tournament_.teams.end(),
                                               [](const auto& team) { return team->active; }));
        return true;
    }

  private:
    // False when the file ends (or stops making sense) inside the debate.
    bool readDebate(Debate& debate) {
        int32_t venueId = 0;
        if (!scanInt32(text_, pos_, venueId))
            return false;
        const VenueRef found = tournament_.findVenue(venueId);
        if (found && !found.venue->selected) {
            found.venue->debate = &debate;
            found.venue->selected = true;
        } else {
            tournament_.debatesLoaded = false;
        }
        debate.venue = found.venue;
        debate.teamsPerDebate = tournament_.teamsPerDebate;
        debate.teamSize = speakersPerTeam(tournament_);
        for (int position = 0; position < kPositions; ++position) {
            if (!readPosition(debate, position))
                return false;
        }
        return true;
    }

    bool readPosition(Debate& debate, int position) {
        int32_t ident = 0;
        std::string_view rankField;
        if (!scanInt32(text_, pos_, ident) || !scanToken(text_, pos_, rankField))
            return false;
        Team* team = tournament_.findTeam(ident);
        debate.teams[position] = team;
        if (team != nullptr) {
            team->active = true;
            team->currentPosition = position;
        } else {
            tournament_.debatesLoaded = false;
        }
        int32_t field = 0;
        if (rankField.starts_with('(')) {
            debate.substituted[position] = true;
            field = leadingInt32(rankField.substr(1));
        } else {
            field = leadingInt32(rankField);
        }
        if (rankField.ends_with('p') && team != nullptr)
            team->pulledUp = true;
        if (field < 0 || field > kNoResultField) {
            // A rank the format cannot hold counts as no result yet.
            field = kNoResultField;
            tournament_.debatesLoaded = false;
        }
        debate.ranks[position] = 4 - field;

        int64_t sum = 0;
        for (int speaker = 0; speaker < debate.teamSize; ++speaker) {
            int32_t points = 0;
            if (!scanInt32(text_, pos_, points))
                return false;
            debate.speakerPoints[position][speaker] = points;
            sum += points;
        }
        sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                  std::numeric_limits<int32_t>::max());
        debate.teamPoints[position] = static_cast<int32_t>(sum);
        return true;
    }

    // Pairs (adjudicator id, venue id) up to the first incomplete one; an adjudicator's first pair
    // counts. The seat on the panel is the order in which the file names the venue's adjudicators,
    // which writeDebates keeps chairs first.
    void readPanels() {
        std::array<int32_t, kVenueIdLimit> seatsTaken{};
        int32_t adjudicatorId = 0;
        int32_t venueId = 0;
        while (scanInt32(text_, pos_, adjudicatorId) && scanInt32(text_, pos_, venueId)) {
            if (venueId < 0 || venueId >= kVenueIdLimit)
                continue;
            Adjudicator* adjudicator = tournament_.findAdjudicator(adjudicatorId);
            const VenueRef venue = tournament_.findVenue(venueId);
            // An adjudicator sits on one panel: a second pair for the same one (only a damaged file
            // has it) would leave a hole in the seats of the first, a panel without its chair.
            if (adjudicator == nullptr || !venue || adjudicator->assignedDebate != nullptr)
                continue;
            adjudicator->assignedDebate = venue.venue->debate;
            adjudicator->panelPosition = seatsTaken[static_cast<std::size_t>(venueId)]++;
        }
    }

    Tournament& tournament_;
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

bool writeDebates(Tournament& tournament, const std::string& path) {
    tournament.sortOrderByPanel();
    bool complete = true;
    std::string content;
    appendNumber(content, tournament.debateCount());
    content += " ";
    appendNumber(content, tournament.repeatless);
    content += " ";
    content += tournament.motion;
    content += "\r\n";
    const int speakers = speakersPerTeam(tournament);
    for (const Debate& debate : tournament.debates) {
        if (!appendDebateLines(content, debate, speakers))
            complete = false;
    }
    // Chairs first, then second seats and so on, so the reader gives each the same seat back.
    for (int index = 0; index < tournament.adjudicatorCount(); ++index) {
        const Adjudicator& adjudicator = tournament.adjudicator(tournament.classOrder[index]);
        if (adjudicator.assignedDebate == nullptr || adjudicator.assignedDebate->venue == nullptr)
            continue;
        appendNumber(content, adjudicator.id);
        content += " ";
        appendNumber(content, adjudicator.assignedDebate->venue->id);
        content += "\r\n";
    }
    if (!writeFileAtomically(tournament.resolve(path), content))
        return false;
    tournament.debatesLoaded = complete;
    return true;
}

bool readDebates(Tournament& tournament, const std::string& path) {
    tournament.resetRound(false);
    // A round without a debates file is still being prepared; that is no inconsistency.
    tournament.debatesLoaded = true;
    std::string content;
    if (!readWholeFile(tournament.resolve(path), content))
        return false;
    DebatesReader reader(tournament, content);
    return reader.read();
}

bool exportDebates(Tournament& tournament, const std::string& path) {
    bool complete = true;
    // Other programs read this file as ISO-8859-1; the motion goes out as stored, unescaped.
    std::string content = "<?xml version='1.0' encoding='iso-8859-1'?>\r\n";
    content += "<deb_round knockout=\"";
    content += tournament.knockout ? "yes" : "no";
    content += "\" repeatless=\"";
    appendNumber(content, tournament.repeatless);
    content += "\">\r\n";
    content += "  <motion>" + tournament.motion + "</motion>\r\n";
    const int speakers = speakersPerTeam(tournament);
    for (const Debate& debate : tournament.debates) {
        if (debate.venue == nullptr)
            complete = false;
        content += "  <debate venue=\"";
        appendNumber(content, venueIdOf(debate));
        content += "\">\r\n";
        for (int position = 0; position < kPositions; ++position) {
            const Team* team = debate.teams[position];
            if (team == nullptr)
                complete = false;
            content += "    <team id=\"";
            appendNumber(content, team != nullptr ? team->ident : -1);
            content += "\" rankpts=\"";
            appendNumber(content, 4 - debate.ranks[position]);
            content += "\">\r\n";
            if (debate.substituted[position])
                content += "      <substituted/>\r\n";
            for (int speaker = 0; speaker < speakers; ++speaker) {
                content += "      <speaker id=\"";
                appendNumber(content, speaker);
                content += "\" points=\"";
                appendNumber(content, debate.speakerPoints[position][speaker]);
                content += "\"/>\r\n";
            }
            content += "    </team>\r\n";
        }
        content += "  </debate>\r\n";
    }
    content += "  <adjudicators>\r\n";
    for (const auto& adjudicator : tournament.adjudicators) {
        if (adjudicator->assignedDebate == nullptr || adjudicator->assignedDebate->venue == nullptr)
            continue;
        content += "    <pair adj=\"";
        appendNumber(content, adjudicator->id);
        content += "\" venue=\"";
        appendNumber(content, adjudicator->assignedDebate->venue->id);
        content += "\"/>\r\n";
    }
    content += "  </adjudicators>\r\n";
    content += "</deb_round>\r\n";
    if (!writeFileAtomically(tournament.resolve(path), content))
        return false;
    tournament.debatesLoaded = complete;
    return true;
}

int latestDebatesRound(const Tournament& tournament) {
    constexpr std::string_view prefix = "debates";
    int latest = 0;
    for (const std::string& file : matchingFiles(tournament.resolve("Data"), prefix, ".dat")) {
        std::string_view name = file;
        const std::size_t slash = name.find_last_of('/');
        if (slash != std::string_view::npos)
            name.remove_prefix(slash + 1);
        if (!name.starts_with(prefix))
            continue;
        latest = std::max(latest, static_cast<int>(leadingInt32(name.substr(prefix.size()))));
    }
    return latest;
}

} // namespace palavrine
