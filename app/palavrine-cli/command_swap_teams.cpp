// palavrine-cli swap-teams: two teams of the drawn round change places, as a drag in the draw editor.
#include "cli_command.h"
#include "draw_edit_session.h"
#include "draw_listing.h"

#include "model/tournament.h"
#include "store/codepage.h"
#include "tabroom/draw_edits.h"

namespace palavrine::cli {

namespace {

TeamSlot slotOf(const Tournament& tournament, int team) {
    const Team* wanted = &tournament.team(team);
    for (int debate = 0; debate < tournament.debateCount(); ++debate)
        for (int position = 0; position < kPositions; ++position)
            if (tournament.debates[static_cast<std::size_t>(debate)]
                    .teams[static_cast<std::size_t>(position)] == wanted)
                return {debate, position};
    return {};
}

int runSwapTeams(const ParsedArguments& arguments, CliContext& context) {
    Tournament tournament;
    DrawEditSession session("swap-teams", tournament, context);
    if (!session.open(arguments.positionals[0]))
        return kExitFailure;
    const std::string& firstName = arguments.positionals[1];
    const std::string& secondName = arguments.positionals[2];
    const int first = session.findTeam(firstName);
    const int second = first < 0 ? -1 : session.findTeam(secondName);
    if (second < 0)
        return kExitFailure;
    if (first == second)
        return session.refuse("'" + firstName + "' is named twice");
    const TeamSlot from = slotOf(tournament, first);
    const TeamSlot to = slotOf(tournament, second);
    for (const auto& [slot, name] : {std::pair{from, firstName}, std::pair{to, secondName}})
        if (slot.debate < 0)
            return session.refuse("'" + name + "' does not debate in this round");
    if (tournament.wudcRules)
        return session.refuse("teams cannot be exchanged under WUDC rules");
    // Each team would take the other's position: neither may have held it lately.
    const std::pair<int, TeamSlot> moves[] = {{first, to}, {second, from}};
    for (const auto& [team, target] : moves)
        if (heldPositionRecently(tournament.team(team), target.position, tournament.repeatless))
            return session.refuse(
                "'" + tournament.team(team).name.str() + "' debated as " +
                utf8FromAnsi(tournament.positionNames[static_cast<std::size_t>(target.position)].view()) +
                " within the last " + std::to_string(tournament.repeatless) + " rounds");
    if (!exchangeTeams(tournament, from, to))
        return session.refuse("the teams cannot be exchanged");
    return session.saveAndPrint();
}

} // namespace

CliCommand swapTeamsCommand() {
    CliCommand command;
    command.syntax.name = "swap-teams";
    command.syntax.summary = "exchange two teams of the drawn round and save";
    command.syntax.arguments = {"PATH.trm", "TEAM", "TEAM"};
    command.syntax.description =
        std::string("The two teams change places and positions, as when one is dragged onto the other in\n"
                    "the draw editor, and the round is saved with its motion and the pages of its branch\n"
                    "rewritten. Refused under WUDC rules, and when either team would take a position it\n"
                    "held within the round's look-back of recent rounds. When one of the two was pulled\n"
                    "up and the other has no more rank points, the mark passes to the team now in the\n"
                    "higher debate. Panels stay as they are.\n\n") +
        kDrawListingHelp;
    command.run = runSwapTeams;
    return command;
}

} // namespace palavrine::cli
