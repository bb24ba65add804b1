// palavrine-cli move-adjudicator: an adjudicator joins the panel in a venue, as a drop on a debate in
// the draw editor.
#include "cli_command.h"
#include "draw_edit_session.h"
#include "draw_listing.h"

#include "model/tournament.h"
#include "tabroom/hand_corrections.h"

namespace palavrine::cli {

namespace {

int runMoveAdjudicator(const ParsedArguments& arguments, CliContext& context) {
    // --to is checked before anything is opened, so a missing venue costs no file access.
    if (!arguments.has("--to"))
        return usageError(moveAdjudicatorCommand().syntax, context.err, "--to is required");
    Tournament tournament;
    DrawEditSession session("move-adjudicator", tournament, context);
    // When the session cannot open the round, the command exits with failure here without printing
    // anything itself.
    if (!session.open(arguments.positionals[0]))
        return kExitFailure;
    const CommandOutcome moved = moveAdjudicatorNamed(
        tournament, arguments.positionals[1], arguments.value("--to"), !arguments.has("--allow-collisions"));
    if (!moved)
        return session.refuse(
            moved, moved.collision ? "; --allow-collisions places the adjudicator there anyway" : "");
    // Saving and printing happen only after a successful move, so a refused move writes nothing.
    return session.saveAndPrint();
}

} // namespace

CliCommand moveAdjudicatorCommand() {
    CliCommand command;
    command.syntax.name = "move-adjudicator";
    command.syntax.summary = "move an adjudicator to the panel in a venue and save";
    command.syntax.arguments = {"PATH.trm", "NAME"};
    command.syntax.options = {
        {"--to", "VENUE", "the venue whose panel the adjudicator joins", false},
        {"--allow-collisions", "",
         "clear \"Avoid institution collisions when exchanging/reassigning adjudicators\"", false},
    };
    // kDrawListingHelp is appended after a blank line, describing the listing that saveAndPrint
    // shows.
    command.syntax.description =
        std::string("The adjudicator leaves its panel, whose later members move up, and joins the panel\n"
                    "in VENUE just after its leading members of a class at least its own, as when it is\n"
                    "dropped on that debate in the draw editor; an adjudicator without a debate is\n"
                    "brought in. The round is saved with its motion, the pages of its branch and its\n"
                    "ballots and overview rewritten. Refused when the adjudicator is in conflict with a team of that debate (a\n"
                    "named team conflict or a shared institution), unless --allow-collisions is given.\n\n") +
        kDrawListingHelp;
    command.run = runMoveAdjudicator;
    return command;
}

} // namespace palavrine::cli
