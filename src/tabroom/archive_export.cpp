// The archive is gathered from the round files as the tab computation reads them: the branch of each
// finished round found from the teams files, then each round loaded in turn with its totals, panels
// and results, into a tournament object of our own.
#include "tabroom/archive_export.h"

#include "model/fixed_text.h"
#include "model/prompter.h"
#include "model/tournament.h"
#include "publish/tournament_archive.h"
#include "results/tabs.h"
#include "store/atomic_file.h"
#include "store/codepage.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/lifecycle.h"
#include "tabroom/round_loading.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace palavrine {

namespace {

// What web tab systems allow for a short name and an institution's code.
constexpr std::size_t kShortNameLength = 25;
constexpr std::size_t kReferenceLength = 20;

// Keeps the bytes that utf8PrefixLength allows within maxBytes, then drops trailing spaces so a
// cut that lands just after a word leaves no blank at the end. Empty text gives an empty result.
std::string trimmedPrefix(std::string_view text, std::size_t maxBytes) {
    std::string cut(text.substr(0, utf8PrefixLength(text, maxBytes)));
    while (!cut.empty() && cut.back() == ' ')
        cut.pop_back();
    return cut;
}

// Only ASCII digits and letters pass. Bytes of multi-byte UTF-8 characters lie outside these
// ranges whether char is signed or not, so a word that starts with a non-ASCII letter gives no
// initial.
bool isAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A short name fits as it is; a longer one becomes the initials of its words ("University of
// Northfield" gives "UoN"), or its beginning when the words give none.
std::string referenceFor(std::string_view name) {
    // The size is counted in bytes, and a name of exactly 20 bytes is still kept whole.
    if (name.size() <= kReferenceLength)
        return std::string(name);
    std::string initials;
    bool atWordStart = true;
    for (char c : name) {
        if (atWordStart && isAsciiAlphanumeric(c) && initials.size() < kReferenceLength)
            initials += c;
        // A space or hyphen makes the next character a word start, so "Jean-Luc College" gives
        // "JLC". The first character always counts as one. After a run of spaces, the first
        // non-space character is taken.
        atWordStart = c == ' ' || c == '-';
    }
    // The prefix is used when no word begins with an ASCII letter or digit, for example a name
    // written wholly in another script.
    return initials.empty() ? trimmedPrefix(name, kReferenceLength) : initials;
}

// Builds the archive while the rounds are walked, giving every record its identifier once.
class ArchiveBuilder {
  public:
    // The builder writes through a reference, so the archive must outlive it.
    explicit ArchiveBuilder(TournamentArchive& archive) : archive_(archive) {}

    // The first version of a team seen wins; a later round naming the same ident adds nothing. The
    // index is stored before emplace_back, so it equals the new element's position.
    void addTeam(const Team& team) {
        if (teams_.contains(team.ident))
            return;
        teams_.emplace(team.ident, archive_.teams.size());
        ArchiveTeam& added = archive_.teams.emplace_back();
        added.id = "T" + std::to_string(team.ident);
        added.name = team.name.str();
        added.code = added.name;
        std::vector<std::string> institutions;
        for (const auto& home : team.home)
            if (!home.empty())
                institutions.push_back(institution(home.view()));
        for (const Member& member : team.members) {
            ArchiveSpeaker& speaker = added.speakers.emplace_back();
            // Speaker identifiers run across the whole archive in the order teams are added, so
            // sorting the registration fixes them.
            speaker.id = "S" + std::to_string(++speakerCount_);
            speaker.name = member.name.str();
            speaker.institutions = institutions;
        }
    }

    void addAdjudicator(const Adjudicator& adjudicator) {
        if (!adjudicators_.insert(adjudicator.id).second)
            return;
        ArchiveAdjudicator& added = archive_.adjudicators.emplace_back();
        added.id = adjudicatorId(adjudicator);
        added.name = adjudicator.name.str();
        for (const auto& home : adjudicator.home)
            if (!home.empty())
                added.institutions.push_back(institution(home.view()));
        // The adjudicator's class is written as its decimal number.
        added.score = std::to_string(adjudicator.adjudicatorClass);
    }

    // Venues are deduplicated by id, and the name is passed through utf8FromAnsi before it is
    // stored.
    void addVenue(const Venue& venue) {
        if (venues_.insert(venue.id).second)
            archive_.venues.push_back({venueId(venue), utf8FromAnsi(venue.name.view())});
    }

    // Round `number`, loaded in `tournament` with its draw and results.
    void addRound(Tournament& tournament, int number) {
        ArchiveRound& round = archive_.rounds.emplace_back();
        round.number = number;
        round.elimination = tournament.knockout;
        std::string motion;
        // One motion identifier per round ("M3" for round 3), shared by all of its debates. A
        // round without a motion leaves each debate's motion empty and adds no motion record.
        if (!tournament.motion.empty()) {
            motion = "M" + std::to_string(number);
            archive_.motions.push_back({motion, utf8FromAnsi(tournament.motion)});
        }
        for (const Debate& debate : tournament.debates) {
            ArchiveDebate& added = round.debates.emplace_back();
            // Debate numbers continue across rounds: D1, D2, and so on.
            added.id = "D" + std::to_string(++debateCount_);
            added.motion = motion;
            // A debate without a venue keeps the default venue field.
            if (debate.venue) {
                addVenue(*debate.venue);
                added.venue = venueId(*debate.venue);
            }
            added.panel = panelOf(tournament, debate);
            for (std::size_t p = 0; p < kPositions; ++p)
                added.sides[p] = sideOf(debate, p);
        }
    }

  private:
    static std::string adjudicatorId(const Adjudicator& adjudicator) {
        return "A" + std::to_string(adjudicator.id);
    }
    static std::string venueId(const Venue& venue) { return "V" + std::to_string(venue.id); }

    // Institutions are keyed by their full name and numbered I1, I2 and so on in the order first
    // seen. When two names give the same reference, the later one gets a suffix: two long names
    // both giving "UoN" become "UoN" and "UoN2".
    std::string institution(std::string_view name) {
        const auto found = institutions_.find(std::string(name));
        if (found != institutions_.end())
            return found->second;
        const std::string id = "I" + std::to_string(institutions_.size() + 1);
        institutions_.emplace(std::string(name), id);
        std::string reference = referenceFor(name);
        for (int n = 2; !references_.insert(reference).second; ++n)
            reference = referenceFor(name) + std::to_string(n);
        archive_.institutions.push_back({id, reference, std::string(name)});
        return id;
    }

    // Adjudicators are matched by the address of the debate they are assigned to. The stable sort
    // keeps the tournament's order among equal panel positions. Each one is added to the archive
    // the first time it sits on a panel.
    std::vector<std::string> panelOf(const Tournament& tournament, const Debate& debate) {
        std::vector<const Adjudicator*> seated;
        for (const auto& adjudicator : tournament.adjudicators)
            if (adjudicator->assignedDebate == &debate)
                seated.push_back(adjudicator.get());
        std::stable_sort(seated.begin(), seated.end(), [](const Adjudicator* a, const Adjudicator* b) {
            return a->panelPosition < b->panelPosition;
        });
        std::vector<std::string> panel;
        for (const Adjudicator* adjudicator : seated) {
            addAdjudicator(*adjudicator);
            panel.push_back(adjudicatorId(*adjudicator));
        }
        return panel;
    }

    // Only called for a debate whose positions all have a team (the round read completely).
    ArchiveSide sideOf(const Debate& debate, std::size_t p) {
        const Team& team = *debate.teams[p];
        addTeam(team);
        // The at() lookup cannot miss, because addTeam has just listed the team.
        const ArchiveTeam& listed = archive_.teams[teams_.at(team.ident)];
        ArchiveSide side;
        side.team = listed.id;
        side.rank = debate.ranks[p];
        side.ignored = debate.substituted[p];
        // At most kMaxTeamSize speeches are taken, pairing speakers with point columns by
        // position. The side's points are the sum of those speeches.
        const std::size_t speakers = std::min<std::size_t>(listed.speakers.size(), kMaxTeamSize);
        for (std::size_t m = 0; m < speakers; ++m) {
            side.speeches.push_back({listed.speakers[m].id, debate.speakerPoints[p][m]});
            side.points += debate.speakerPoints[p][m];
        }
        return side;
    }

    TournamentArchive& archive_;
    // Teams map an ident to an index rather than a pointer, because the archive's vector grows and
    // would invalidate pointers.
    std::map<int32_t, std::size_t> teams_;
    std::set<int32_t> adjudicators_;
    std::set<int32_t> venues_;
    std::map<std::string, std::string> institutions_;
    std::set<std::string> references_;
    int speakerCount_ = 0;
    int debateCount_ = 0;
};

// The registered records first, in the order of their identifiers, so the same files always give the
// same archive; records that only an earlier round still names follow as the rounds are read.
void addRegistration(const Tournament& tournament, ArchiveBuilder& builder) {
    // Sorting pointers leaves the tournament's own order untouched.
    std::vector<const Team*> teams;
    for (const auto& team : tournament.teams)
        teams.push_back(team.get());
    std::stable_sort(teams.begin(), teams.end(),
                     [](const Team* a, const Team* b) { return a->ident < b->ident; });
    for (const Team* team : teams)
        builder.addTeam(*team);
    std::vector<const Adjudicator*> adjudicators;
    for (const auto& adjudicator : tournament.adjudicators)
        adjudicators.push_back(adjudicator.get());
    std::stable_sort(adjudicators.begin(), adjudicators.end(),
                     [](const Adjudicator* a, const Adjudicator* b) { return a->id < b->id; });
    for (const Adjudicator* adjudicator : adjudicators)
        builder.addAdjudicator(*adjudicator);
    // The count is clamped to 0 through kMaxVenues so that a negative or oversized count cannot
    // index past the venue array. Venues go in array order, not by id.
    for (int v = 0; v < std::clamp(tournament.venueCount, 0, kMaxVenues); ++v)
        builder.addVenue(tournament.venues[static_cast<std::size_t>(v)]);
}

CommandOutcome unreadRound(int round, const std::string& branch) {
    return CommandOutcome::refused("round " + std::to_string(round) + " of branch '" + utf8FromAnsi(branch) +
                                   "' could not be read completely; nothing was written");
}

// The archive must not take the place of the settings file or of a data file of the tournament it
// comes from (a slip in the file name would lose the round files it was made from).
std::string replacedTournamentFile(const Tournament& tournament, const std::string& path) {
    // An empty result means no objection. This includes a tournament without a folder, or a path
    // whose canonical form could not be found. weakly_canonical resolves "." and ".." so that a
    // roundabout path still matches.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    if (error || tournament.folder.empty())
        return {};
    const std::filesystem::path folder = std::filesystem::weakly_canonical(tournament.folder, error);
    const std::filesystem::path settings =
        std::filesystem::weakly_canonical(tournament.resolve(tournament.fileName), error);
    if (error)
        return {};
    const std::filesystem::path relative = target.lexically_relative(folder);
    // A target outside the folder gives a relative path starting with "..". Folder /t with target
    // /t/Data/r1.xml returns "Data/r1.xml", which the refusal quotes.
    if (target == settings || (!relative.empty() && *relative.begin() == "Data"))
        return relative.generic_string();
    return {};
}

// sideOf dereferences every position, so a debate with an empty position must stop the export
// here. A drawn round with no debates passes.
bool debatesComplete(const Tournament& tournament) {
    if (!tournament.isDrawn() || !tournament.debatesLoaded)
        return false;
    return std::all_of(tournament.debates.begin(), tournament.debates.end(), [](const Debate& debate) {
        return std::all_of(debate.teams.begin(), debate.teams.end(), [](const Team* team) { return team; });
    });
}

} // namespace

CommandOutcome gatherArchive(const Tournament& tournament, Prompter& prompter, TournamentArchive& archive) {
    // The archive is cleared first, so nothing from a previous use is left in it.
    archive = {};
    archive.name = utf8FromAnsi(tournament.name);
    archive.shortName = trimmedPrefix(archive.name, kShortNameLength);
    ArchiveBuilder builder(archive);
    addRegistration(tournament, builder);

    const int finished = tournament.roundsDone;
    // Without finished rounds, the archive holds the registration alone and still succeeds.
    if (finished <= 0)
        return CommandOutcome::success();
    // Rounds load into this fresh object, which takes only the location, name and team size, so
    // the const tournament is never touched.
    Tournament rounds;
    resetTournament(rounds);
    rounds.fileName = tournament.fileName;
    rounds.folder = tournament.folder;
    rounds.name = tournament.name;
    rounds.teamSize = tournament.teamSize;

    std::vector<std::string> branches;
    std::string failedFile;
    if (!FindRoundBranches(rounds, finished + 1, tournament.branch.str(), prompter, branches, &failedFile))
        return CommandOutcome::refused("'" + failedFile + "' could not be read; nothing was written");
    // Rounds are numbered from 1, while branches and loadRoundFiles count from 0. The first round
    // that cannot be read completely ends the gathering with a refusal.
    for (int round = 1; round <= finished; ++round) {
        const std::string& branch = branches[static_cast<std::size_t>(round - 1)];
        if (!loadRoundFiles(rounds, round - 1, branch, prompter) || !debatesComplete(rounds))
            return unreadRound(round, branch);
        builder.addRound(rounds, round);
    }
    return CommandOutcome::success();
}

CommandOutcome exportArchive(const Tournament& tournament, const std::string& path, Prompter& prompter,
                             std::string& written) {
    // The check comes before gathering, so nothing is read for a target that would overwrite the
    // tournament's own files.
    if (const std::string replaced = replacedTournamentFile(tournament, path); !replaced.empty())
        return CommandOutcome::refused("'" + replaced +
                                       "' is a file of the tournament itself; nothing was written");
    TournamentArchive archive;
    if (CommandOutcome gathered = gatherArchive(tournament, prompter, archive); !gathered)
        return gathered;
    const std::string xml = writeArchiveXml(archive);
    // Cancel gives a refusal without a reason, which exportArchiveAndTell then reports to nobody.
    if (!writeDataFileWithRetry(prompter, path, [&] { return writeFileAtomically(path, xml); }))
        return CommandOutcome::refused();
    written = "The tournament archive '" + path + "' holds " + std::to_string(archive.rounds.size()) +
              " finished rounds, " + std::to_string(archive.teams.size()) + " teams, " +
              std::to_string(archive.adjudicators.size()) + " adjudicators and " +
              std::to_string(archive.venues.size()) + " venues.";
    return CommandOutcome::success();
}

bool exportArchiveAndTell(const Tournament& tournament, const std::string& path, Prompter& prompter) {
    std::string written;
    const CommandOutcome outcome = exportArchive(tournament, path, prompter, written);
    // A refusal with an empty reason was already answered by the user, so nothing more is told.
    if (outcome)
        prompter.tell(kStatusTitle, written);
    else if (!outcome.reason.empty())
        prompter.tell(kAlertTitle, "The tournament archive could not be written: " + outcome.reason + ".");
    return outcome.done;
}

std::string suggestedArchivePath(const Tournament& tournament) {
    // replace_extension swaps the last extension ("Spring.tab" gives "Spring.xml") or appends
    // ".xml" when there is none.
    return (std::filesystem::path(tournament.fileName).replace_extension(".xml")).string();
}

CommandOutcome exportArchiveOf(Tournament& tournament, const std::string& path, const std::string& file,
                               Prompter& prompter, std::string& written) {
    // Reads only, so it neither waits for nor stops a writer: the rounds are walked in a tournament
    // object of their own.
    if (!openTournament(tournament, path, prompter, OpenFor::Reading))
        return CommandOutcome::refused();
    return exportArchive(tournament, file, prompter, written);
}

} // namespace palavrine
