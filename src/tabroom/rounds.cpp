// Moving between the rounds and branches stored in a tournament folder, and starting new branches.
#include "tabroom/rounds.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "store/adjudicators_file.h"
#include "store/atomic_file.h"
#include "store/codepage.h"
#include "store/file_steps.h"
#include "store/journaled_change.h"
#include "store/paths.h"
#include "store/teams_file.h"
#include "store/venues_file.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/name_rules.h"
#include "tabroom/registration_pages.h"
#include "tabroom/round_loading.h"
#include "tabroom/writable_round.h"
#include "tabroom/write_retry.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace palavrine {

namespace {

constexpr std::string_view kTeamsPrefix = "teams";
constexpr std::string_view kXmlSuffix = ".xml";
// No tournament has this many rounds; a larger number in a stray file name would only make the
// round list absurdly long.
constexpr int kLargestRoundNumber = 9999;

// The round number directly after "teams" in a teams file name; none when there is no number.
std::optional<int> roundNumberOf(std::string_view fileName) {
    const std::string_view rest = fileName.substr(kTeamsPrefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || end == rest.data() || number < 1 || number > kLargestRoundNumber)
        return std::nullopt;
    return number;
}

std::vector<std::string> teamsFiles(const Tournament& tournament) {
    return matchingFiles(tournament.resolve("Data"), kTeamsPrefix, kXmlSuffix);
}

} // namespace

std::string branchNameProblem(const Tournament& tournament, std::string_view name) {
    if (isBlank(name))
        return "Please enter a name for the new branch.";
    if (name.size() > decltype(tournament.branch)::capacity)
        return "The branch name is too long.";
    if (!isSafeBranchName(name))
        return "A branch name cannot contain any of the characters / \\ : * ? \" < > | or control "
               "characters.";
    if (fileExists(tournament.resolve(teamsPath(tournament.roundsDone + 1, name))))
        return "The branch '" + std::string(name) +
               "' already exists for this round. Please choose another name, or select it with 'Select other "
               "round'.";
    return {};
}

bool startBranch(Tournament& tournament, const std::string& newName, Prompter& prompter) {
    const std::string problem = branchNameProblem(tournament, newName);
    if (!problem.empty()) {
        prompter.tell(kAlertTitle, problem);
        return false;
    }
    if (!ensureWritableRound(tournament, prompter))
        return false;
    const int round = tournament.roundsDone + 1;
    const std::string oldBranch = tournament.branch.str();
    tournament.branch.assignBytes(newName);
    // A half-made branch would show up in the round list and block its name: all three files or none.
    JournaledChange change(tournament.folder);
    clearFileFailure();
    const bool written = writeTeams(tournament, teamsPath(round, newName), tournament.teamCount(), false) &&
                         writeAdjudicators(tournament, adjudicatorsPath(round, newName)) &&
                         writeVenues(tournament, venuesPath(round, newName), true);
    if (!written)
        prompter.tell(kAlertTitle,
                      withReason("Could not write the files of the new branch '" + newName +
                                 "'. Do you have write access to the tournament's 'Data' folder?"));
    if (!written || !commitWithRetry(change, prompter)) {
        change.discard();
        tournament.branch.assignBytes(oldBranch);
        return false;
    }
    tournament.resetRound(false);
    return true;
}

std::vector<int> availableRounds(const Tournament& tournament) {
    int largest = 0;
    for (const std::string& file : teamsFiles(tournament))
        if (const std::optional<int> number = roundNumberOf(file))
            largest = std::max(largest, *number);
    std::vector<int> rounds;
    for (int round = 0; round < largest; ++round)
        rounds.push_back(round);
    return rounds;
}

std::vector<std::string> branchesOfRound(const Tournament& tournament, int completedRounds) {
    std::vector<std::string> branches;
    for (const std::string& file : teamsFiles(tournament)) {
        const std::optional<int> number = roundNumberOf(file);
        const std::size_t dash = file.find('-');
        if (!number || *number != completedRounds + 1 || dash == std::string::npos)
            continue;
        const std::size_t end = file.size() - kXmlSuffix.size();
        if (dash + 1 > end)
            continue;
        // File names are UTF-8 on disk; branches are held in the ANSI code page.
        branches.push_back(ansiFromUtf8(std::string_view(file).substr(dash + 1, end - dash - 1)));
    }
    return branches;
}

bool chooseRound(Tournament& tournament, int rounds, const std::string& branch, Prompter& prompter) {
    tournament.roundsDone = rounds;
    tournament.branch.assignBytes(branch);
    if (!loadRound(tournament, false, prompter))
        return false;
    // Pages from a half-read round would publish wrong data; a tournament another process is
    // writing keeps its pages, as moving to another round here only reads.
    if (!requireWritableRound(tournament))
        return true;
    return publishRegistrationPages(tournament, prompter, true);
}

} // namespace palavrine
