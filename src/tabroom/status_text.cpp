/*
 * Builds the window's round status and break-value texts, and warns when a drawn round's debates
 * did not load.
 */
#include "tabroom/status_text.h"

#include "model/prompter.h"
#include "model/tournament.h"

namespace palavrine {

std::string roundStatusText(const Tournament& tournament) {
    std::string text;
    // roundsDone counts finished rounds, so the current round is one more: after 2 rounds the text
    // reads "preparing round #3".
    const std::string round = std::to_string(tournament.roundsDone + 1);
    if (tournament.name.empty())
        text = "<no tournament loaded>";
    else if (tournament.isDrawn())
        text = "round #" + round + " has been drawn";
    else
        text = "preparing round #" + round;
    // Also without a tournament: after Close the branch is back at "main" and the window says so.
    return text + " (" + tournament.branch.str() + " branch)";
}

std::string breakValueText(int value) {
    return value < 0 ? "n/a" : std::to_string(value);
}

bool warnAboutDamagedDebates(const Tournament& tournament, Prompter& prompter) {
    // No warning without a tournament, before a draw, or when the debates did load.
    if (tournament.name.empty() || !tournament.isDrawn() || tournament.debatesLoaded)
        return false;
    prompter.tell(kAlertTitle, "There is a problem with the debates - please go to 'Edit round' and check!");
    return true;
}

} // namespace palavrine
