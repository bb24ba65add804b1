/*
 * Each command runs the same sequence as the main window's round commands, without windows: open
 * or check that the round may be written, act on the tournament, save, then republish the branch's
 * pages. The outcome comes back as a CommandOutcome, and `pages` collects what republication could
 * not do. Opening comes first through openTournamentToChange or openDrawnRound, and the tournament
 * they fill is the one every later command here works on. Storing results goes through
 * enterResults with a commit step supplied here, so text and random results pass the same checks
 * as the window's OK.
 */
#include "tabroom/round_commands.h"

#include "model/random_source.h"
#include "model/tournament.h"
#include "publish/tab_tables.h"
#include "registration/data_import.h"
#include "registration/import_comparison.h"
#include "results/results_text.h"
#include "results/round_results.h"
#include "results/tab_data.h"
#include "store/codepage.h"
#include "tabroom/accept_import.h"
#include "tabroom/advance_round.h"
#include "tabroom/enter_results.h"
#include "tabroom/finished_tabs.h"
#include "tabroom/lifecycle.h"
#include "tabroom/registration_pages.h"
#include "tabroom/round_creation.h"
#include "tabroom/round_creation_form.h"
#include "tabroom/round_documents.h"
#include "tabroom/save_round.h"
#include "tabroom/writable_round.h"

namespace palavrine {

namespace {

// The reason given whenever entered results end without the round being advanced.
constexpr const char* kNothingStored = "nothing was stored";

// The commit lambda runs inside enterResults; any outcome other than Advanced, whether the commit
// was refused or a write failed, is reported as nothing stored.
CommandOutcome storeEnteredResults(Tournament& tournament, Prompter& prompter, RepublishReport& pages) {
    const EnterResultsOutcome outcome = enterResults(
        tournament, prompter, [&] { return CommitRoundResults(tournament, prompter); }, &pages);
    return outcome == EnterResultsOutcome::Advanced ? CommandOutcome::success()
                                                    : CommandOutcome::refused(kNothingStored);
}

} // namespace

// roundsDone counts finished rounds, so the current round is one more: with three done this reads
// "round 4 of branch '...'". The branch name is held in the ANSI code page and converted for the
// UTF-8 message.
std::string roundOfBranch(const Tournament& tournament) {
    return "round " + std::to_string(tournament.roundsDone + 1) + " of branch '" +
           utf8FromAnsi(tournament.branch.view()) + "'";
}

// At most one line for the round pages, then one per unwritten page: with the rounds read and two
// pages unwritten the result has two lines.
std::vector<std::string> republishProblems(const RepublishReport& pages) {
    std::vector<std::string> problems;
    // The most specific reason wins: a folder problem first, then the named unreadable file, then
    // a general line.
    if (!pages.roundsRead)
        problems.push_back("the round pages could not be rebuilt: " +
                           (!pages.folderProblem.empty() ? pages.folderProblem
                            : pages.unreadFile.empty()
                                ? std::string("a round of the branch could not be read")
                                : "'" + pages.unreadFile + "' could not be read"));
    for (const std::string& page : pages.unwrittenPages)
        problems.push_back("could not write '" + page + "'");
    return problems;
}

// The refusal text is whatever openTournament left in `refusal`; the writable-round check only
// runs on a tournament that opened.
CommandOutcome openTournamentToChange(Tournament& tournament, const std::string& path, Prompter& prompter) {
    std::string refusal;
    if (!openTournament(tournament, path, prompter, OpenFor::Changing, &refusal))
        return CommandOutcome::refused(refusal);
    return requireWritableRound(tournament);
}

CommandOutcome openDrawnRound(Tournament& tournament, const std::string& path, Prompter& prompter,
                              bool toChange) {
    // Changing takes the writer's lock through openTournamentToChange; reading opens without it
    // and is refused without a reason of its own.
    if (toChange) {
        if (const CommandOutcome opened = openTournamentToChange(tournament, path, prompter); !opened)
            return opened;
    } else if (!openTournament(tournament, path, prompter, OpenFor::Reading)) {
        return CommandOutcome::refused();
    }
    if (!tournament.isDrawn())
        return CommandOutcome::refused(roundOfBranch(tournament) + " has not been drawn");
    // Only a command that changes the round needs teams, adjudicators, venues and debates all
    // read, since saving rewrites every file of the round; a reading command goes on with what was
    // read.
    if (toChange && !(tournament.teamsLoaded && tournament.adjudicatorsLoaded && tournament.venuesLoaded &&
                      tournament.debatesLoaded))
        return CommandOutcome::refused(roundOfBranch(tournament) +
                                       " could not be read completely; nothing was changed");
    return CommandOutcome::success();
}

// The seed taken is returned so the caller can report it and the same draw can be made again by
// passing it back.
uint32_t seedRandom(RandomSource& random, const std::optional<uint32_t>& seed) {
    const uint32_t taken = seed ? *seed : clockSeed();
    random.Seed(taken);
    return taken;
}

// The order is writable check, draw, save, publish; a step that fails stops the ones after it, so
// nothing is saved when the draw is refused.
CommandOutcome drawAndSaveRound(Tournament& tournament, const RoundCreationForm& form,
                                const std::string& motion, RandomSource& random, Prompter& prompter,
                                RepublishReport& pages) {
    if (const CommandOutcome writable = requireWritableRound(tournament); !writable)
        return writable;
    if (!form.createDraw(tournament, random, prompter))
        return CommandOutcome::refused("nothing was drawn");
    if (!saveDrawnRound(tournament, motion, prompter))
        return CommandOutcome::refused();
    // The draw is saved whatever becomes of the pages and documents.
    publishMadeRound(tournament, prompter, &pages);
    return CommandOutcome::success();
}

// The round is saved with the motion it already carries; republication problems land in `pages`
// and do not turn the outcome into a refusal.
CommandOutcome saveChangedRound(Tournament& tournament, Prompter& prompter, RepublishReport& pages) {
    if (!saveDrawnRound(tournament, tournament.motion, prompter))
        return CommandOutcome::refused();
    publishMadeRound(tournament, prompter, &pages);
    return CommandOutcome::success();
}

CommandOutcome openRoundForResults(Tournament& tournament, const std::string& path, Prompter& prompter) {
    if (const CommandOutcome opened = openTournamentToChange(tournament, path, prompter); !opened)
        return opened;
    if (!tournament.isDrawn())
        return CommandOutcome::refused("round " + std::to_string(tournament.roundsDone + 1) +
                                       " has not been drawn yet");
    return CommandOutcome::success();
}

// `problems` is replaced, not appended to; any problem stops the command before a commit is
// attempted.
CommandOutcome enterResultsText(Tournament& tournament, const std::string& text, Prompter& prompter,
                                RepublishReport& pages, std::vector<ResultsTextProblem>& problems) {
    problems = readResultsText(tournament, text);
    if (!problems.empty())
        return CommandOutcome::refused(kNothingStored);
    return storeEnteredResults(tournament, prompter, pages);
}

// Unlike the window's Randomise, nothing asks for confirmation here; every debater gets random
// points before the usual commit.
CommandOutcome enterRandomResults(Tournament& tournament, RandomSource& random, Prompter& prompter,
                                  RepublishReport& pages) {
    RandomiseResults(tournament, random);
    return storeEnteredResults(tournament, prompter, pages);
}

// The registration pages are written even when the round pages were not complete; success needs
// both.
CommandOutcome publishAllPages(Tournament& tournament, Prompter& prompter, RepublishReport& pages) {
    if (const CommandOutcome writable = requireWritableRound(tournament); !writable)
        return writable;
    countLaterRounds(tournament, prompter, &pages);
    const bool registered = publishRegistrationPages(tournament, prompter, false);
    return pages.complete() && registered ? CommandOutcome::success() : CommandOutcome::refused();
}

// The tab stops at the last round the round files show finished, whatever the tournament's current
// round.
CommandOutcome tabText(Tournament& tournament, TabKind kind, Prompter& prompter, std::string& text) {
    TabData data;
    if (!readFinishedTabs(tournament, prompter, data))
        return CommandOutcome::refused("the round files of the branch could not all be read");
    const int round = data.roundsFinished;
    // Averages with a point whatever the locale, so the text reads the same everywhere.
    text = tabSeparated(kind == TabKind::Teams ? teamTabRows(data, round, tournament.wudcRules)
                                               : speakerTabRows(data, round, "."));
    return CommandOutcome::success();
}

// The refusal for an unwritable round comes before the text is read.
CommandOutcome importRegistration(Tournament& tournament, ImportKind kind, const std::string& text,
                                  const std::string& source, Prompter& prompter, Prompter& review,
                                  ImportComparison& comparison, std::vector<std::string>* warnings) {
    if (const CommandOutcome writable = requireWritableRound(tournament); !writable)
        return writable;
    Tournament imported;
    std::vector<std::string> conversionWarnings;
    const CommandOutcome read = readImportText(tournament, imported, kind, text, ImportEncoding::Ansi, source,
                                               prompter, conversionWarnings);
    // Warnings are handed back even when reading is refused, so the caller can show why the text
    // failed.
    if (warnings)
        *warnings = conversionWarnings;
    if (!read)
        return read;
    // The comparison is made before acceptImport writes anything, so it describes the difference
    // from the registration as it stood.
    comparison = kind == ImportKind::Teams ? compareTeams(tournament, imported)
                                           : compareAdjudicators(tournament, imported);
    // Stays Failed unless acceptImport reports what it wrote; only an explicit Declined gives the
    // "nothing was written" reason.
    ImportWrite written = ImportWrite::Failed;
    if (!acceptImport(tournament, imported, review, {}, &written))
        return CommandOutcome::refused();
    if (written == ImportWrite::Declined)
        return CommandOutcome::refused("nothing was written");
    return CommandOutcome::success();
}

} // namespace palavrine
