// The teams file of a round and branch: the teams with their speakers and position histories, and the
// names of the round's branch and of the branch before it. Texts are UTF-8 as stored; the branch names
// are ANSI code page text in memory and UTF-8 in the file.
#include "store/teams_file.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "store/atomic_file.h"
#include "store/codepage.h"
#include "store/paths.h"
#include "store/xml_parser.h"
#include "store/xml_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace palavrine {

namespace {

constexpr const char* kLineEnd = "\r\n";

void appendElement(std::string& out, int indent, std::string_view tag, std::string_view text) {
    out.append(static_cast<std::size_t>(indent), ' ');
    out += '<';
    out += tag;
    out += '>';
    out += text;
    out += "</";
    out += tag;
    out += '>';
    out += kLineEnd;
}

void appendTeam(std::string& out, const Team& team, int teamSize, bool withResults) {
    out += "  <team name=\"" + xmlEscape(team.name.view()) + "\" ident=\"" + std::to_string(team.ident) +
           "\" pullups=\"" + std::to_string(team.pullups) + "\">" + kLineEnd;
    if (team.esl)
        out += std::string("    <esl/>") + kLineEnd;
    if (team.special)
        out += std::string("    <special/>") + kLineEnd;
    if (!team.active)
        out += std::string("    <inactive/>") + kLineEnd;
    appendElement(out, 4, "home", xmlEscape(team.home[0].view()));
    if (!team.home[1].empty())
        appendElement(out, 4, "home", xmlEscape(team.home[1].view()));
    if (withResults) {
        appendElement(out, 4, "rank", formatRankPoints(team.rankPoints));
        appendElement(out, 4, "points", std::to_string(team.speakerPoints));
    }
    std::string positions;
    for (const int32_t position : team.positionsInOrder())
        positions += std::to_string(position) + " ";
    appendElement(out, 4, "positions", positions);
    // As many members as a team can hold, so that the file reads back whole.
    const int memberCount = std::clamp(teamSize, 0, kMaxTeamSize);
    const Member blank;
    for (int index = 0; index < memberCount; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const Member& member = slot < team.members.size() ? team.members[slot] : blank;
        out += "    <member name=\"" + xmlEscape(member.name.view()) + "\">" + kLineEnd;
        appendElement(out, 6, "points", std::to_string(member.points));
        appendElement(out, 6, "rounds", std::to_string(member.rounds));
        out += std::string("    </member>") + kLineEnd;
    }
    out += std::string("  </team>") + kLineEnd;
}

bool isHistoryPosition(long value) {
    return value == kNoDebatePosition || (value >= 0 && value < kPositions);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Appends the blank-terminated numbers of a positions text. The writer ends every number with a blank,
// so a number at the very end was cut off and is not taken; anything that is not a position ends the
// text, since a wrong value in the history would steer the position balancing.
void appendPositions(Team& team, std::string_view text) {
    std::size_t at = 0;
    while (true) {
        while (at < text.size() && isSpace(text[at]))
            ++at;
        std::size_t end = at;
        while (end < text.size() && !isSpace(text[end]))
            ++end;
        if (end == at || end >= text.size())
            return;
        const std::string_view token = text.substr(at, end - at);
        std::size_t consumed = 0;
        const long value = parseLong(token, &consumed);
        if (consumed != token.size() || !isHistoryPosition(value))
            return;
        team.appendPosition(static_cast<int32_t>(value));
        at = end;
    }
}

// The attributes of the round element: the branch names and the knockout mark. The branch names
// name files and folders, so one that could lead out of the tournament folder damages the file (the
// reason, empty when the attributes are sound).
std::string readRoundAttributes(Tournament& tournament, const XmlHandler::Attributes& attributes) {
    // The writer converts branch names from the ANSI code page, so the exact inverse brings them
    // back; folding to Latin-1 would change names with characters such as the euro sign, and the
    // round's files would then be looked for under another name.
    for (const auto& [key, value] : attributes) {
        if (key == "name" || key == "parent") {
            const std::string branch = ansiFromUtf8(value);
            if (!isSafeBranchName(branch))
                return "invalid branch name";
            (key == "name" ? tournament.branch : tournament.parent).assignBytes(branch);
        } else if (key == "knockout") {
            tournament.knockout = !value.empty() && value.front() == 'y';
        }
    }
    return {};
}

// Stops at the first element, which the writer makes the round element.
class RoundElementReader : public XmlHandler {
  public:
    static constexpr const char* kDone = "round element read";

    explicit RoundElementReader(Tournament& tournament) : m_tournament(tournament) {}

    void startElement(std::string_view name, const Attributes& attributes) override {
        found = name == "round" && readRoundAttributes(m_tournament, attributes).empty();
        abortReason = kDone;
    }
    void endElement(std::string_view) override {}
    void characters(std::string_view) override {}

    bool found = false;

  private:
    Tournament& m_tournament;
};

// Follows the nesting of round, team and member; every other element only collects text.
class TeamsReader : public XmlHandler {
  public:
    explicit TeamsReader(Tournament& tournament) : m_tournament(tournament) {}

    void startElement(std::string_view name, const Attributes& attributes) override {
        m_text.clear();
        switch (m_state) {
        case State::Outside:
            if (name == "round")
                startRound(attributes);
            break;
        case State::InRound:
            if (name == "team")
                startTeam(attributes);
            break;
        case State::InTeam:
            if (name == "member")
                startMember(attributes);
            break;
        case State::InMember:
            break;
        }
    }

    void endElement(std::string_view name) override {
        switch (m_state) {
        case State::Outside:
            break;
        case State::InRound:
            if (name == "round")
                m_state = State::Outside;
            break;
        case State::InTeam:
            endInTeam(name);
            break;
        case State::InMember:
            endInMember(name);
            break;
        }
    }

    void characters(std::string_view text) override { m_text.append(text); }

  private:
    enum class State { Outside, InRound, InTeam, InMember };

    void startRound(const Attributes& attributes) {
        abortReason = readRoundAttributes(m_tournament, attributes);
        m_tournament.clearTeams();
        m_state = State::InRound;
    }

    void startTeam(const Attributes& attributes) {
        Team* team = m_tournament.appendBlankTeam();
        if (team == nullptr) {
            abortReason = "too many teams";
            return;
        }
        team->ident = 0;
        team->pullups = 0; // recounted from the earlier rounds when the round is loaded
        for (const auto& [key, value] : attributes) {
            if (key == "name") {
                team->name.assignUtf8(value);
            } else if (key == "ident") {
                const long ident = parseLong(value);
                if (ident < 0) {
                    abortReason = "negative team ident";
                    return;
                }
                // The next ident is the largest + 1, which must still fit.
                if (ident >= INT32_MAX) {
                    abortReason = "team ident out of range";
                    return;
                }
                team->ident = static_cast<int32_t>(ident);
            }
        }
        if (isDuplicateIdent(*team)) {
            abortReason = "duplicate team ident";
            return;
        }
        m_team = team;
        m_homeIndex = 0;
        m_memberIndex = 0;
        m_state = State::InTeam;
    }

    bool isDuplicateIdent(const Team& team) const {
        return std::any_of(m_tournament.teams.begin(), m_tournament.teams.end(), [&](const auto& other) {
            return other.get() != &team && other->ident == team.ident;
        });
    }

    void startMember(const Attributes& attributes) {
        const auto slot = static_cast<std::size_t>(m_memberIndex);
        if (m_memberIndex >= m_tournament.teamSize || slot >= m_team->members.size()) {
            abortReason = "too many members in a team";
            return;
        }
        for (const auto& [key, value] : attributes) {
            if (key == "name")
                m_team->members[slot].name.assignUtf8(value);
        }
        m_state = State::InMember;
    }

    void endInTeam(std::string_view name) {
        Team& team = *m_team;
        const std::string_view text = m_text.view();
        if (name == "home") {
            if (m_homeIndex < 2)
                team.home[static_cast<std::size_t>(m_homeIndex++)].assignUtf8(text);
        } else if (name == "esl") {
            team.esl = true;
        } else if (name == "special") {
            team.special = true;
        } else if (name == "inactive") {
            team.active = false;
        } else if (name == "rank") {
            team.rankPoints = parseDouble(text);
            // Infinite or undefined totals would break every comparison of the standings.
            if (!std::isfinite(team.rankPoints))
                abortReason = "rank points out of range";
        } else if (name == "points") {
            team.speakerPoints = parseInt32(text);
        } else if (name == "positions") {
            appendPositions(team, text);
        } else if (name == "team") {
            m_team = nullptr;
            m_state = State::InRound;
        }
    }

    void endInMember(std::string_view name) {
        Member& member = m_team->members[static_cast<std::size_t>(m_memberIndex)];
        if (name == "points") {
            member.points = parseInt32(m_text.view());
        } else if (name == "rounds") {
            member.rounds = parseInt32(m_text.view());
        } else if (name == "member") {
            ++m_memberIndex;
            m_state = State::InTeam;
        }
    }

    Tournament& m_tournament;
    State m_state = State::Outside;
    Team* m_team = nullptr;
    int m_homeIndex = 0;
    int m_memberIndex = 0;
    ElementText m_text;
};

} // namespace

bool writeTeams(const Tournament& tournament, const std::string& path, int count, bool withResults) {
    const int teamsToWrite = std::clamp(count, 0, tournament.teamCount());
    std::string out = "<?xml version='1.0' encoding='utf-8'?>";
    out += kLineEnd;
    out += "<round name=\"" + xmlEscape(utf8FromAnsi(tournament.branch.view())) + "\" parent=\"" +
           xmlEscape(utf8FromAnsi(tournament.parent.view())) + "\" knockout=\"" +
           (tournament.knockout ? "yes" : "no") + "\">" + kLineEnd;
    for (int index = 0; index < teamsToWrite; ++index)
        appendTeam(out, tournament.team(index), tournament.teamSize, withResults);
    out += "</round>";
    out += kLineEnd;
    return writeFileAtomically(tournament.resolve(path), out);
}

bool readTeams(Tournament& tournament, const std::string& path, Prompter& prompter) {
    std::string content;
    if (!readWholeFile(tournament.resolve(path), content)) {
        tournament.teamsLoaded = false;
        return false;
    }
    tournament.clearTeams();
    tournament.nextTeamId = 0;
    sanitizeUtf8(content);

    TeamsReader reader(tournament);
    XmlParseError error;
    const bool parsed = parseXml(content, reader, error);
    if (!parsed) {
        prompter.tell(kErrorTitle, readErrorMessage(tournament.relativePath(path), error.text, error.line));
        // Half a team list would pass for a whole one; a damaged file gives none.
        tournament.clearTeams();
    }
    tournament.teamsLoaded = parsed;

    tournament.activeTeamCount = static_cast<int32_t>(std::count_if(
        tournament.teams.begin(), tournament.teams.end(), [](const auto& team) { return team->active; }));
    int32_t largestIdent = -1;
    for (const auto& team : tournament.teams)
        largestIdent = std::max(largestIdent, team->ident);
    tournament.nextTeamId = largestIdent + 1;
    return parsed;
}

bool readTeamsRoundElement(Tournament& tournament, const std::string& path) {
    std::string content;
    if (!readWholeFile(tournament.resolve(path), content))
        return false;
    // Up to the end of the round element's start tag: the teams after it are not needed. A cut in
    // the wrong place (a ">" inside a name) only makes the parse fail, and the caller reads it all.
    const std::size_t round = content.find("<round");
    const std::size_t tagEnd = round == std::string::npos ? round : content.find('>', round);
    if (tagEnd == std::string::npos)
        return false;
    content.resize(tagEnd + 1);
    sanitizeUtf8(content);
    RoundElementReader reader(tournament);
    XmlParseError error;
    parseXml(content, reader, error);
    return reader.found && error.text == RoundElementReader::kDone;
}

} // namespace palavrine
