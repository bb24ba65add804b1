#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace palavrine {

struct Tournament;

inline constexpr const char* kNoTournamentName = "<please open existing tournament or create a new one>";
inline constexpr const char* kProgramName = "Palavrine";
inline constexpr const char* kRecentTournamentsMenu = "Recent tournaments";
inline constexpr std::size_t kRecentTournamentsLimit = 8;

// Everything the main window shows and enables, computed from the tournament after every command.
// "New", "Open", "Exit", "Help" and "About" are always enabled.
struct MainWindowState {
    bool open = false;  // a tournament is open
    bool drawn = false; // and its current round has a draw

    // The window's title, UTF-8: "NAME — Palavrine" while a tournament is open, else "Palavrine".
    std::string title;
    std::string tournamentName;     // TournamentName
    std::string activeTeams;        // NumberOfTeams
    std::string status;             // CurrentPosition
    std::string breakpointEstimate; // LabelBreakpointEstimate: the value or "n/a"
    std::string relevantDebates;    // LabelRelevantDebates: the value or "n/a"

    // Enabled while a tournament is open.
    bool teams = false;           // "Teams" menu entry and "Edit teams"
    bool adjudicators = false;    // "Adjudicators" menu entry and "Edit adjudicators"
    bool venuesSettings = false;  // "Venues + Settings"
    bool createBranch = false;    // "Create new branch"
    bool closeTournament = false; // "Close"
    bool folders = false;         // the four "Folders" entries
    bool createRound = false;     // "Create/edit round"
    bool selectRound = false;     // "Select other round"
    bool breakControls = false;   // EditBreakRounds, UpDown1, BubbleCountEdit, UpDownBubble
    // Enabled while the open tournament's round is drawn.
    bool assignAdjudicators = false; // "Assign adjudicators"
    bool roundSlides = false;        // "Create round slides"
    bool enterResults = false;       // "Enter results"

    // Break controls (set only when open): UpDown1's lower limit and position, UpDownBubble's position
    // (log2(breakSize / 4), 0 below 8), each held in its control's range, and the break size shown
    // (4 × 2^position). The window sets them before running the controls' change handlers.
    int breakRoundsMinimum = 1;
    int breakRoundsPosition = 4;
    int breakSizePosition = 2;
    int breakSizeShown = 16;

    // The round is drawn but its debates file did not read consistently: the window warns.
    bool debatesProblem = false;
};

MainWindowState mainWindowState(const Tournament& tournament);

// "Recent tournaments", newest first: the settings file just opened goes to the top, once, and the
// list keeps the last kRecentTournamentsLimit. One whose file is gone is forgotten.
std::vector<std::string> withRecentTournament(std::vector<std::string> recent, const std::string& path);
std::vector<std::string> withoutRecentTournament(std::vector<std::string> recent, const std::string& path);

} // namespace palavrine
