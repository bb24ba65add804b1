#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

struct Tournament;
class Prompter;

// The "Create new branch" dialog. The input takes at most kBranchNameInputLimit characters; the
// branch field itself holds 127 bytes of ANSI code page text.
inline constexpr const char* kNewBranchCaption = "Create new branch";
inline constexpr const char* kNewBranchExplanation =
    "Use this function to start another,  independent branch of\n"
    "the tournament, with a selection from the teams which are\n"
    "currently available. Make the  actual selection afterwards, \n"
    "in the 'Edit teams' dialog.";
inline constexpr const char* kNewBranchInputTitle = " Enter new branch name (a short identifier) ";
inline constexpr int kBranchNameInputLimit = 64;

// The "Choose position" dialog.
inline constexpr const char* kChoosePositionCaption = "Choose position";
inline constexpr const char* kChoosePositionGroup =
    " Determine the position from which you want to continue ";
inline constexpr const char* kCompletedRoundsLabel = "Number of completed rounds:";
inline constexpr const char* kBranchNameLabel = "Branch name:";

// Why `name` (ANSI code page) cannot name a new branch of the current round: blank, a character a
// file name cannot hold (/ \ : * ? " < > | or a control character), too long for the branch field,
// or a branch that already has a teams file for this round. Empty when the name can be used.
std::string branchNameProblem(const Tournament& tournament, std::string_view name);

// "Create new branch": copies the current round's teams (no results), adjudicators and venues under
// `newName`, which becomes the current branch with the round being prepared again. `parent` and the
// settings file stay as they are. A name that branchNameProblem refuses is reported through
// `prompter` ("Palavrine Alert") and changes nothing; false then, so the dialog can stay open.
[[nodiscard]] bool startBranch(Tournament& tournament, const std::string& newName, Prompter& prompter);

// Completed-round counts that can be chosen: 0 .. m-1, m being the largest round number in the names
// of the "Data/teams*.xml" files (names with no number after "teams" are skipped). Empty: no rounds.
std::vector<int> availableRounds(const Tournament& tournament);

// Branches that have a teams file for the round after `completedRounds`, in directory order.
std::vector<std::string> branchesOfRound(const Tournament& tournament, int completedRounds);

// "Select other round": moves to `rounds` completed rounds on `branch` and loads that round (Retry/
// Cancel on a damaged file), then rewrites the registration pages. The settings file is not rewritten.
// False when the round could not be loaded.
bool chooseRound(Tournament& tournament, int rounds, const std::string& branch, Prompter& prompter);

} // namespace palavrine
