// The tournament's settings file: "key = value" lines with CR LF ends (LF alone is accepted), in the
// ANSI code page. Keys are recognised by the beginning of the line, so "roundsdone" is read as "round".
#include "store/settings_file.h"

#include "model/tournament.h"
#include "store/atomic_file.h"
#include "store/number_scan.h"
#include "store/paths.h"
#include "store/text_lines.h"

#include <algorithm>
#include <string_view>

namespace palavrine {

namespace {

// Longer lines are outside the format; the rest of such a line is dropped rather than read as a line.
constexpr std::size_t kMaxLineLength = 510;
constexpr int32_t kMaxBreakRounds = 99;
// No tournament has this many rounds; a larger count would only make every round walk run away.
constexpr int32_t kMaxRoundsDone = 999;

bool startsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

// Splits `content` into lines, each cut to the longest line the format allows.
std::vector<std::string_view> settingsLines(std::string_view content) {
    std::vector<std::string_view> lines = splitLines(content);
    for (std::string_view& line : lines) {
        // Text after a zero byte was never part of the value.
        line = line.substr(0, line.find('\0'));
        line = line.substr(0, kMaxLineLength);
    }
    return lines;
}

// A line break inside a value would split it into two lines of the file.
std::string oneLine(std::string_view value) {
    std::string text(value);
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

struct SeenKeys {
    bool name = false;
    bool round = false;
    bool branch = false;
};

// Applies one "key = value" line; false when it makes the file invalid.
bool applyKeyLine(Tournament& tournament, std::string_view line, std::string_view value, SeenKeys& seen) {
    if (startsWith(line, "name")) {
        tournament.name = std::string(value);
        seen.name = true;
    } else if (startsWith(line, "teamsize")) {
        const int32_t teamSize = leadingInt32(value);
        if (teamSize >= 2 && teamSize <= kMaxTeamSize)
            tournament.teamSize = teamSize;
    } else if (startsWith(line, "round")) {
        const int32_t roundsDone = leadingInt32(value);
        if (roundsDone < 0 || roundsDone > kMaxRoundsDone)
            return false;
        tournament.roundsDone = roundsDone;
        seen.round = true;
    } else if (startsWith(line, "branch")) {
        // The branch names files and folders: one that could lead out of the folder damages the file.
        if (!isSafeBranchName(value))
            return false;
        tournament.branch.assignBytes(value);
        seen.branch = true;
    } else if (startsWith(line, "breakpar")) {
        std::size_t pos = 0;
        int32_t breakRounds = 0;
        scanInt32(value, pos, breakRounds);
        int32_t breakSize = 0;
        if (!scanInt32(value, pos, breakSize))
            return false;
        tournament.breakRounds = std::clamp(breakRounds, 0, kMaxBreakRounds);
        tournament.breakSize = breakSize;
    }
    return true;
}

bool readSettingsLines(Tournament& tournament, std::string_view content) {
    SeenKeys seen;
    int venueIndex = 0;
    for (std::string_view line : settingsLines(content)) {
        if (startsWith(line, "#"))
            continue;
        if (startsWith(line, "noWUDC"))
            tournament.wudcRules = false;
        else if (startsWith(line, "optimizePullups"))
            tournament.drawOptions.optimizePullups = true;
        else if (startsWith(line, "adjudAttribs"))
            tournament.adjudAttribs = true;

        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        std::string_view value = line.substr(equals + 1);
        while (!value.empty() && isBlank(value.front()))
            value.remove_prefix(1);

        if (startsWith(line, "venue")) {
            if (venueIndex >= kMaxVenues)
                return false;
            Venue& venue = tournament.venues[static_cast<std::size_t>(venueIndex++)];
            venue.name.assignBytes(value);
            venue.id = tournament.nextVenueId++;
            continue;
        }
        if (value.empty())
            return false;
        if (!applyKeyLine(tournament, line, value, seen))
            return false;
    }
    if (!seen.name || !seen.round || !seen.branch)
        return false;
    tournament.venueCount = venueIndex;
    return true;
}

void appendLine(std::string& out, std::string_view text) {
    out.append(text);
    out.append("\r\n");
}

} // namespace

bool readSettings(Tournament& tournament, const std::string& path) {
    std::string content;
    if (!readWholeFile(path, content))
        return false;

    tournament.fileName = path;
    tournament.teamsPerDebate = kPositions;
    tournament.teamSize = 2;
    tournament.wudcRules = true;
    tournament.drawOptions.optimizePullups = false;
    tournament.adjudAttribs = false;
    tournament.nextVenueId = 0;

    if (readSettingsLines(tournament, content))
        return true;
    resetTournament(tournament);
    return false;
}

bool writeSettings(const Tournament& tournament) {
    std::string out;
    appendLine(out, "name = " + oneLine(tournament.name));
    appendLine(out, "roundsdone = " + std::to_string(tournament.roundsDone));
    appendLine(out, "branch = " + oneLine(tournament.branch.view()));
    appendLine(out, "breakpar = " + std::to_string(tournament.breakRounds) + " " +
                        std::to_string(tournament.breakSize));
    if (!tournament.wudcRules)
        appendLine(out, "noWUDC");
    if (tournament.drawOptions.optimizePullups)
        appendLine(out, "optimizePullups");
    if (tournament.adjudAttribs)
        appendLine(out, "adjudAttribs");
    const int venueCount = std::clamp(tournament.venueCount, 0, kMaxVenues);
    for (int i = 0; i < venueCount; ++i)
        appendLine(out, "venue = " + oneLine(tournament.venues[static_cast<std::size_t>(i)].name.view()));
    return writeFileAtomically(tournament.fileName, out);
}

} // namespace palavrine
