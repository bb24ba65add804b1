#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

struct Debate;
struct Tournament;
class Prompter;
class RandomSource;

// Texts of the "Enter round results" window.
inline constexpr const char* kResultsCaption = "Enter round results";
inline constexpr const char* kResultsHelp =
    "Use browse mode to scroll through the debates list with the cursor keys. In edit mode use the <Return> "
    "or <Enter> key for convenience.";
inline constexpr const char* kShowAdjudicatorsCaption = "show adjudicators)";
inline constexpr const char* kRankLabel = "Rank:";
inline constexpr const char* kPointsLabel = "Points:";
inline constexpr const char* kSubstituteCaption = "Substitute team was debating";
inline constexpr const char* kSubstituteHint =
    "Tick this to indicate that the points you entered only serve to determine the other teams' relative "
    "positions; this team will not receive any points.";
inline constexpr const char* kTeamMembersLabel = "Team members:";
inline constexpr const char* kSpeakerRatingCaption = "Individual speaker rating";
inline constexpr const char* kEditModeCaption = "Enter results";
inline constexpr const char* kBrowseModeCaption = "Browse mode";
inline constexpr const char* kRandomiseCaption = "Randomise";
inline constexpr const char* kResultsOkCaption = "OK - Go To Next Round";
inline constexpr const char* kResultsCancelCaption = "Cancel - Back To Main Window";
// This window's own questions carry this title, spelt so.
inline constexpr const char* kResultsWindowTitle = "Palavrine alert";
inline constexpr const char* kRandomiseQuestion =
    "Are you sure you want to assign random points to ALL debaters?";
inline constexpr const char* kLoseResultsQuestion = "Really lose all results entered so far?";
inline constexpr const char* kRanksDontAgreeMessage = "Ranking and speaker points don't agree.";

// One line per debate, in list order: the venue name and, with `showAdjudicators`, "  (" the panel,
// chair first, separated by ", " ")". Puts the adjudicators in venue order first. UTF-8.
std::vector<std::string> debateLines(Tournament& tournament, bool showAdjudicators);

// A debate is drawn in red while any speaker's points lie outside the range, so every debate not yet
// fully entered stands out.
bool debateNeedsEntry(const Debate& debate, int minimum, int maximum);

// The hint of a speaker points field whose value lies outside the tournament's range, naming the range.
std::string speakerPointsRangeHint(const Tournament& tournament);

// The text of a team's cell: position name, team, "Ranking / team points:", the speakers. UTF-8.
std::string teamCellText(const Tournament& tournament, const Debate& debate, int position);

// Where the window's keyboard focus belongs.
enum class ResultsFocus { DebatesList, Rank, TeamPoints, SpeakerPoints };

// The state of the results window, which the window only mirrors: the selected debate, team cell and
// speaker, edit or browse mode, which fields are enabled and where the focus goes. Edits go straight
// into the round's debates.
class ResultsForm {
  public:
    ResultsForm(Tournament& tournament, Prompter& prompter);

    // On show: the first debate and its first team, in edit mode.
    void start();

    int debateIndex() const { return m_debate; }
    int teamIndex() const { return m_team; } // grid cell row * 2 + column
    int speakerIndex() const { return m_speaker; }
    bool browsing() const { return m_browsing; }
    ResultsFocus focus() const { return m_focus; }
    Debate* debate() const;

    bool rankEnabled() const { return m_debate >= 0 && !m_browsing; }
    bool teamPointsEnabled() const { return false; } // always the sum of the speakers' points
    bool substituteEnabled() const;
    bool speakersEnabled() const { return m_speakersEnabled && m_debate >= 0; }

    std::string rankText() const;
    std::string teamPointsText() const;
    bool substituted() const;
    std::vector<std::string> speakerNames() const; // UTF-8
    std::string speakerPointsText() const;         // empty without a selected speaker
    // The selected speaker's points lie outside the tournament's range: not yet entered, or mistyped.
    bool speakerPointsOutOfRange() const;

    // Debates list: in edit mode loads the debate's first team; in browse mode only shows the debate.
    void selectDebate(int index);
    // A click on a team cell: that team, in edit mode.
    void clickTeam(int index);
    void selectSpeaker(int index);
    // The "Enter results" / "Browse mode" radio buttons.
    void setBrowsing(bool browsing);

    // Typing in the fields and ticking the box.
    void typeRank(std::string_view text);
    void typeSpeakerPoints(std::string_view text);
    void setSubstituted(bool substituted);

    // Return in each field.
    void rankReturn();
    void teamPointsReturn();
    void speakerPointsReturn();
    // Return in the debates list: the selected debate from its first team, in edit mode.
    void debatesListReturn();

    // "Randomise" after its confirmation; false when not confirmed.
    bool randomise(RandomSource& random);
    // "OK - Go To Next Round": true when the results were committed and the window may close.
    bool commit();
    // "Cancel - Back To Main Window": true when the user confirmed losing the entries.
    bool confirmCancel();

  private:
    void loadTeam(int index);
    int speakerCount() const;

    Tournament& m_tournament;
    Prompter& m_prompter;
    int m_debate = -1;
    int m_team = 0;
    int m_speaker = -1;
    bool m_browsing = false;
    bool m_speakersEnabled = false;
    ResultsFocus m_focus = ResultsFocus::DebatesList;
};

} // namespace palavrine
