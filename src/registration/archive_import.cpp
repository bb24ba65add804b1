/*
 * Reads a tournament archive's XML into the import tournament in three stages. First the raw text
 * is screened for size, zero bytes, amount of markup and references to control characters. Then
 * pugixml parses it, and a declared document type is refused. Last, RegistrationReader fills a
 * TournamentArchive with cleaned, length-checked institutions, teams, adjudicators and venues,
 * stopping at the first problem. Only a wholly accepted archive reaches fillImport, which builds
 * Tournament records with defaults for missing speakers and homes. compareVenues then sets the
 * registered venues beside the imported ones for the review.
 */
#include "registration/archive_import.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "publish/tournament_archive.h"
#include "publish/unicode_text.h"
#include "registration/data_import.h"
#include "store/atomic_file.h"
#include "store/codepage.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

namespace palavrine {

namespace {

// Field capacities of the records the archive fills (one byte of each is the terminating zero).
constexpr std::size_t kTeamTextLimit = 63;
constexpr std::size_t kAdjudicatorTextLimit = 127;
constexpr std::size_t kTeamInstitutions = 2;
constexpr std::size_t kAdjudicatorInstitutions = 4;
constexpr std::size_t kSpeakersPerTeam = 2;
// Class given to an adjudicator without a score; any score is clamped to 0..kHighestClass before
// rounding.
constexpr int kDefaultClass = 5;
constexpr double kHighestClass = 9;
// Longest text, in bytes, that a message quotes whole.
constexpr std::size_t kShownLength = 40;

// Whole UTF-8 characters, no control characters, one line, no blanks at either end.
std::string cleaned(std::string_view text) {
    // xmlSafeUtf8 runs first, so in the scan below a 0xC2 is a lead byte followed by a
    // continuation byte, and C2 80..C2 9F are exactly the C1 controls.
    std::string safe = xmlSafeUtf8(text);
    // Delete and the C1 controls (U+0080..U+009F, "\xC2\x80".."\xC2\x9F") print as nothing either.
    std::string printable;
    for (std::size_t at = 0; at < safe.size(); ++at) {
        const auto byte = static_cast<unsigned char>(safe[at]);
        if (byte == 0x7f)
            continue;
        // Skips the lead byte here and its continuation byte through the loop's increment; C2 A0
        // (no-break space) and above are kept.
        if (byte == 0xc2 && at + 1 < safe.size() && static_cast<unsigned char>(safe[at + 1]) < 0xa0) {
            ++at;
            continue;
        }
        printable += safe[at];
    }
    safe = std::move(printable);
    // Tabs and line breaks become blanks so a name stays on one line: " A\tB \n" becomes " A B  ",
    // and the trim below leaves "A B".
    std::replace_if(
        safe.begin(), safe.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    const std::size_t first = safe.find_first_not_of(' ');
    // Nothing but blanks gives an empty result, which the readers treat as a missing name or fall
    // back from.
    if (first == std::string::npos)
        return {};
    return safe.substr(first, safe.find_last_not_of(' ') - first + 1);
}

// A text for a message, cut so that a hostile file cannot make the message huge.
std::string shownText(std::string_view text) {
    // Texts up to 40 bytes are quoted whole; longer ones keep the prefix utf8PrefixLength gives
    // and end with "..." inside the quotes.
    if (text.size() <= kShownLength)
        return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, utf8PrefixLength(text, kShownLength))) + "...'";
}

// Splits an attribute into whitespace-separated identifiers: " i1  i2\n" gives {"i1", "i2"}, and
// an empty or all-blank text gives none.
std::vector<std::string> splitIds(std::string_view text) {
    std::vector<std::string> ids;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\r\n", at);
        if (start == std::string_view::npos)
            break;
        // For the last identifier find_first_of returns npos, which min turns into the text's
        // size.
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        ids.emplace_back(text.substr(start, end - start));
        at = end;
    }
    return ids;
}

// Counts direct children only, so counts are known before any record is built.
std::size_t countChildren(pugi::xml_node node, const char* name) {
    std::size_t count = 0;
    for (pugi::xml_node child = node.child(name); child; child = child.next_sibling(name))
        ++count;
    return count;
}

std::string tooMany(std::size_t count, int capacity, const char* records) {
    return "The import holds " + std::to_string(count) + " " + records + ", more than the " +
           std::to_string(capacity) + " a tournament can take.";
}

std::string tooLong(const char* what, std::string_view text, std::size_t limit) {
    return std::string(what) + " " + shownText(text) + " is longer than the " + std::to_string(limit) +
           " bytes it can hold.";
}

int lineOf(std::string_view xml, std::ptrdiff_t offset) {
    const auto end = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(xml)));
    return 1 +
           static_cast<int>(std::count(xml.begin(), xml.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// Reads the registration part of the document; the rounds are not looked at. Stops at the first
// problem, which `problem` then names.
class RegistrationReader {
  public:
    // One reader fills one archive; ids_ and institutionNames_ span every record kind it reads.
    explicit RegistrationReader(TournamentArchive& archive) : archive_(archive) {}

    // Institutions must come first, because teams and adjudicators resolve their institution
    // identifiers through the map readInstitutions fills.
    std::string read(pugi::xml_node root) {
        if (std::string problem = readInstitutions(root); !problem.empty())
            return problem;
        // Teams and adjudicators are counted over every participants element before any is read,
        // so an over-full file is refused before records are built.
        std::size_t teams = 0;
        std::size_t adjudicators = 0;
        for (pugi::xml_node participants : root.children("participants")) {
            teams += countChildren(participants, "team");
            adjudicators += countChildren(participants, "adjudicator");
        }
        if (teams > static_cast<std::size_t>(kMaxTeams))
            return tooMany(teams, kMaxTeams, "teams");
        if (adjudicators > static_cast<std::size_t>(kMaxAdjudicators))
            return tooMany(adjudicators, kMaxAdjudicators, "adjudicators");
        // Within each participants element its teams are read before its adjudicators; each kind
        // keeps document order.
        for (pugi::xml_node participants : root.children("participants")) {
            for (pugi::xml_node team : participants.children("team"))
                if (std::string problem = readTeam(team); !problem.empty())
                    return problem;
            for (pugi::xml_node adjudicator : participants.children("adjudicator"))
                if (std::string problem = readAdjudicator(adjudicator); !problem.empty())
                    return problem;
        }
        // Venues come last; their result is the reader's result.
        return readVenues(root);
    }

  private:
    // Identifiers are unique in the whole archive; one that is absent is allowed where nothing needs it.
    std::string takeId(pugi::xml_node node, std::string& id) {
        // A missing attribute reads as empty, and an empty id never enters ids_, so any number of
        // records may lack one. ids_ is shared by all kinds, so a team and a venue cannot share an
        // id.
        id = node.attribute("id").value();
        if (id.size() > kArchiveIdLength)
            return tooLong("The identifier", id, kArchiveIdLength);
        if (!id.empty() && !ids_.insert(id).second)
            return "The identifier " + shownText(id) + " is given to more than one record.";
        return {};
    }

    std::string readInstitutions(pugi::xml_node root) {
        const std::size_t count = countChildren(root, "institution");
        if (count > static_cast<std::size_t>(kArchiveInstitutionLimit))
            return tooMany(count, kArchiveInstitutionLimit, "institutions");
        for (pugi::xml_node node : root.children("institution")) {
            ArchiveInstitution institution;
            if (std::string problem = takeId(node, institution.id); !problem.empty())
                return problem;
            // The reference stands in for an empty name.
            institution.reference = cleaned(node.attribute("reference").value());
            institution.name = cleaned(node.text().get());
            if (institution.name.empty())
                institution.name = institution.reference;
            if (institution.name.empty())
                return "An institution has no name.";
            // Checked against the larger adjudicator limit; readTeam also checks a team's
            // institution names against the team limit.
            if (institution.name.size() > kAdjudicatorTextLimit)
                return tooLong("The institution", institution.name, kAdjudicatorTextLimit);
            // An institution without an id stays in the archive, but no team or adjudicator can
            // name it.
            if (!institution.id.empty())
                institutionNames_.emplace(institution.id, institution.name);
            archive_.institutions.push_back(std::move(institution));
        }
        return {};
    }

    // The institutions named by `node`, added to `names` once each.
    std::string addInstitutions(pugi::xml_node node, const std::string& owner,
                                std::vector<std::string>& names, std::vector<std::string>& ids) {
        // Every id is kept, repeats included, but each name is added once. So two institution ids
        // with the same name count as one in the limits of readTeam and readAdjudicator.
        for (const std::string& id : splitIds(node.attribute("institutions").value())) {
            const auto found = institutionNames_.find(id);
            if (found == institutionNames_.end())
                return owner + " names the institution " + shownText(id) +
                       ", which the archive does not list.";
            ids.push_back(id);
            if (std::find(names.begin(), names.end(), found->second) == names.end())
                names.push_back(found->second);
        }
        return {};
    }

    std::string readTeam(pugi::xml_node node) {
        ArchiveTeam team;
        if (std::string problem = takeId(node, team.id); !problem.empty())
            return problem;
        // The code stands in for an empty name.
        team.name = cleaned(node.attribute("name").value());
        team.code = cleaned(node.attribute("code").value());
        if (team.name.empty())
            team.name = team.code;
        if (team.name.empty())
            return "A team has no name.";
        const std::string owner = "The team " + shownText(team.name);
        if (team.name.size() > kTeamTextLimit)
            return tooLong("The team name", team.name, kTeamTextLimit);
        // Counted before reading, so a third speaker refuses the team. Fewer than two pass, and
        // fillImport names the missing ones.
        const std::size_t speakers = countChildren(node, "speaker");
        if (speakers > kSpeakersPerTeam)
            return owner + " has " + std::to_string(speakers) + " speakers; a team has two.";
        // Shared by both speakers, so the limit of two holds for the team's institutions together.
        std::vector<std::string> institutions;
        for (pugi::xml_node speakerNode : node.children("speaker")) {
            ArchiveSpeaker speaker;
            if (std::string problem = takeId(speakerNode, speaker.id); !problem.empty())
                return problem;
            // An empty speaker name is accepted; fillImport replaces it.
            speaker.name = cleaned(speakerNode.text().get());
            if (speaker.name.size() > kTeamTextLimit)
                return tooLong("The speaker name", speaker.name, kTeamTextLimit);
            if (std::string problem = addInstitutions(speakerNode, owner, institutions, speaker.institutions);
                !problem.empty())
                return problem;
            team.speakers.push_back(std::move(speaker));
        }
        if (institutions.size() > kTeamInstitutions)
            return owner + " belongs to " + std::to_string(institutions.size()) +
                   " institutions; a team can have two.";
        // A name accepted at up to 127 bytes in readInstitutions must also fit the 63 bytes of a
        // team's field.
        for (const std::string& name : institutions)
            if (name.size() > kTeamTextLimit)
                return tooLong("The institution of a team", name, kTeamTextLimit);
        archive_.teams.push_back(std::move(team));
        return {};
    }

    std::string readAdjudicator(pugi::xml_node node) {
        ArchiveAdjudicator adjudicator;
        if (std::string problem = takeId(node, adjudicator.id); !problem.empty())
            return problem;
        // Unlike a team, an adjudicator has no code to fall back on.
        adjudicator.name = cleaned(node.attribute("name").value());
        if (adjudicator.name.empty())
            return "An adjudicator has no name.";
        if (adjudicator.name.size() > kAdjudicatorTextLimit)
            return tooLong("The adjudicator name", adjudicator.name, kAdjudicatorTextLimit);
        const std::string owner = "The adjudicator " + shownText(adjudicator.name);
        std::vector<std::string> names;
        if (std::string problem = addInstitutions(node, owner, names, adjudicator.institutions);
            !problem.empty())
            return problem;
        if (names.size() > kAdjudicatorInstitutions)
            return owner + " belongs to " + std::to_string(names.size()) +
                   " institutions; an adjudicator can have four.";
        // An empty score is allowed and later gives the default class. Any other must parse whole
        // as a finite number: "7.5" passes, "7,5" stops at the comma, and "inf" fails isfinite.
        adjudicator.score = cleaned(node.attribute("score").value());
        double score = 0;
        const char* end = adjudicator.score.data() + adjudicator.score.size();
        const auto [ptr, ec] = std::from_chars(adjudicator.score.data(), end, score);
        if (!adjudicator.score.empty() && (ptr != end || ec != std::errc() || !std::isfinite(score)))
            return owner + " has the score " + shownText(adjudicator.score) + ", which is not a number.";
        archive_.adjudicators.push_back(std::move(adjudicator));
        return {};
    }

    std::string readVenues(pugi::xml_node root) {
        const std::size_t count = countChildren(root, "venue");
        if (count > static_cast<std::size_t>(kMaxVenues))
            return tooMany(count, kMaxVenues, "venues");
        for (pugi::xml_node node : root.children("venue")) {
            ArchiveEntry venue;
            if (std::string problem = takeId(node, venue.id); !problem.empty())
                return problem;
            // The venue's text content is its name.
            venue.text = cleaned(node.text().get());
            if (venue.text.empty())
                return "A venue has no name.";
            // Venue names are kept in the ANSI code page.
            if (ansiFromUtf8(venue.text).size() > static_cast<std::size_t>(kVenueNameLimit))
                return "The venue name " + shownText(venue.text) + " is longer than " +
                       std::to_string(kVenueNameLimit) + " characters.";
            archive_.venues.push_back(std::move(venue));
        }
        return {};
    }

    // Filled record by record; readArchiveRegistration clears it if a later record fails.
    TournamentArchive& archive_;
    // Every non-empty identifier seen so far, across all kinds.
    std::set<std::string> ids_;
    // Institution id to its cleaned name, for resolving team and adjudicator references.
    std::map<std::string, std::string> institutionNames_;
};

// Turns institution ids into names in id order, each name once, and skips ids the archive lacks.
// Each lookup scans every institution.
std::vector<std::string> institutionNames(const TournamentArchive& archive,
                                          const std::vector<std::string>& ids) {
    std::vector<std::string> names;
    for (const std::string& id : ids) {
        const auto found = std::find_if(archive.institutions.begin(), archive.institutions.end(),
                                        [&](const ArchiveInstitution& i) { return i.id == id; });
        if (found != archive.institutions.end() &&
            std::find(names.begin(), names.end(), found->name) == names.end())
            names.push_back(found->name);
    }
    return names;
}

// A score of the archive's scale as a class 0..9: rounded, and kept inside the range.
int classFromScore(const std::string& score) {
    // from_chars leaves value at the default when it cannot parse. After the clamp, lround rounds
    // halves away from zero: "7.5" gives 8, "12" gives 9 and "-3" gives 0.
    double value = kDefaultClass;
    if (!score.empty())
        std::from_chars(score.data(), score.data() + score.size(), value);
    return static_cast<int>(std::lround(std::clamp(value, 0.0, kHighestClass)));
}

void fillImport(const TournamentArchive& archive, Tournament& imported) {
    // Set to 0 before adding, as nextAdjudicatorId is below, so the import's numbering starts
    // afresh in archive order.
    imported.nextTeamId = 0;
    for (const ArchiveTeam& team : archive.teams) {
        // The team's homes are its speakers' institution names, in speaker order and each once.
        // readTeam allowed at most two distinct names, and only two are used.
        std::vector<std::string> homes;
        for (const ArchiveSpeaker& speaker : team.speakers)
            for (const std::string& name : institutionNames(archive, speaker.institutions))
                if (std::find(homes.begin(), homes.end(), name) == homes.end())
                    homes.push_back(name);
        // Speaker m, or "unnamed speaker" when the team has no speaker m or its name is empty; a
        // team with one speaker gets it as speaker 0.
        const auto speakerName = [&](std::size_t m) -> std::string {
            return m < team.speakers.size() && !team.speakers[m].name.empty() ? team.speakers[m].name
                                                                              : "unnamed speaker";
        };
        Team* added = imported.addTeam(team.name, speakerName(0), speakerName(1));
        added->home[0].assignUtf8(homes.empty() ? "unnamed team home" : homes[0]);
        if (homes.size() > 1)
            added->home[1].assignUtf8(homes[1]);
    }
    imported.nextAdjudicatorId = 0;
    for (const ArchiveAdjudicator& adjudicator : archive.adjudicators) {
        Adjudicator* added = imported.addAdjudicator();
        added->name.assignUtf8(adjudicator.name);
        const std::vector<std::string> homes = institutionNames(archive, adjudicator.institutions);
        added->home[0].assignUtf8(homes.empty() ? "unnamed juror home" : homes[0]);
        // Bounded by the home array as well as by the names.
        for (std::size_t h = 1; h < homes.size() && h < added->home.size(); ++h)
            added->home[h].assignUtf8(homes[h]);
        added->adjudicatorClass = classFromScore(adjudicator.score);
    }
    // Venue slots follow archive order, with names converted to the ANSI code page.
    for (std::size_t v = 0; v < archive.venues.size(); ++v)
        imported.setVenue(static_cast<int>(v), ansiFromUtf8(archive.venues[v].text), false);
}

// The size from the file system is checked first, so an oversized file is refused before it is
// read. The text actually read is checked again, because the file can change in between. A
// file_size error skips the read and reports the file unreadable.
std::string readArchiveText(const std::string& file, std::string& xml) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    const std::string tooLarge = "'" + file + "' is larger than an archive of a tournament can be.";
    if (!error && size > kArchiveSizeLimit)
        return tooLarge;
    if (error || !readWholeFile(file, xml))
        return "Could not read '" + file + "'.";
    return xml.size() > kArchiveSizeLimit ? tooLarge : std::string();
}

// A character reference at `at` ("&#" seen) to a control character XML does not allow; the parser
// would take the character 0 as the end of the text and cut a name short without a word.
bool isForbiddenReference(std::string_view xml, std::size_t at) {
    // Digits start after "&#", or after "&#x" or "&#X" in base 16.
    std::size_t digits = at + 2;
    int base = 10;
    if (digits < xml.size() && (xml[digits] == 'x' || xml[digits] == 'X')) {
        base = 16;
        ++digits;
    }
    // Only the digits themselves are looked at, so a file of "&#" without ends stays linear.
    const std::string_view rest = xml.substr(std::min(digits, xml.size()), 12);
    unsigned long value = 0;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value, base);
    // Forbidden only when digits followed by ';' lie inside the 12-byte window and give a value
    // below 32 other than tab, line feed or carriage return. So "&#x1F;" (31) is refused and
    // "&#9;" passes; a value too large for unsigned long fails from_chars and passes too.
    return ec == std::errc() && ptr < rest.data() + rest.size() && *ptr == ';' && value < 0x20 &&
           value != '\t' && value != '\n' && value != '\r';
}

// What the parser must not see: zero bytes (the file is not UTF-8, or is damaged), references to
// control characters, and more markup than any tournament needs, which would only cost memory.
std::string rawTextProblem(std::string_view xml) {
    // Looked for first; the zero byte's offset gives the line in the message.
    if (const std::size_t zero = xml.find('\0'); zero != std::string_view::npos)
        return "The archive is not UTF-8 text (a zero byte on line " +
               std::to_string(lineOf(xml, static_cast<std::ptrdiff_t>(zero))) + ").";
    // Every '<' counts, closing tags and comments included.
    if (static_cast<std::size_t>(std::count(xml.begin(), xml.end(), '<')) > kArchiveMarkupLimit)
        return "The archive holds more than " + std::to_string(kArchiveMarkupLimit) +
               " elements, far more than a tournament has.";
    // Each search resumes two bytes on, so the scan stays linear and still finds an "&#" right
    // after another.
    for (std::size_t at = xml.find("&#"); at != std::string_view::npos; at = xml.find("&#", at + 2))
        if (isForbiddenReference(xml, at))
            return "The archive refers to a control character on line " +
                   std::to_string(lineOf(xml, static_cast<std::ptrdiff_t>(at))) +
                   ", which XML does not allow.";
    return {};
}

// Only top-level nodes are looked at, where a document type declaration sits; parse_doctype is
// what keeps it in the tree.
bool declaresDocumentType(const pugi::xml_document& document) {
    for (pugi::xml_node node : document.children())
        if (node.type() == pugi::node_doctype)
            return true;
    return false;
}

} // namespace

std::string readArchiveRegistration(std::string_view xml, TournamentArchive& archive) {
    // Cleared first, so a refused archive comes back empty.
    archive = {};
    if (xml.size() > kArchiveSizeLimit)
        return "The archive is larger than an archive of a tournament can be.";
    if (std::string problem = rawTextProblem(xml); !problem.empty())
        return problem;
    pugi::xml_document document;
    // The buffer is read as UTF-8 whatever it declares; parse_doctype keeps a declaration visible
    // to declaresDocumentType.
    const pugi::xml_parse_result parsed = document.load_buffer(
        xml.data(), xml.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
    if (!parsed)
        return "The archive is not well-formed XML (line " + std::to_string(lineOf(xml, parsed.offset)) +
               ": " + parsed.description() + ").";
    // Entities of its own are how a file grows without bound or reaches for other files.
    if (declaresDocumentType(document))
        return "The archive declares a document type of its own, which a tournament archive does not have.";
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "tournament")
        return "The file is not a tournament archive.";
    // The style is compared without regard to case, and a missing style is accepted.
    std::string style = root.attribute("style").value();
    std::transform(style.begin(), style.end(), style.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (!style.empty() && style != "bp")
        return "The archive is not of a British Parliamentary tournament (style " + shownText(style) + ").";
    archive.name = cleaned(root.attribute("name").value());
    archive.shortName = cleaned(root.attribute("short").value());
    // A partly filled archive is cleared on any problem, so a caller gets all or nothing.
    std::string problem = RegistrationReader(archive).read(root);
    if (!problem.empty())
        archive = {};
    return problem;
}

bool importArchiveFile(const Tournament& tournament, Tournament& imported, const std::string& file,
                       Prompter& prompter) {
    // Reset before the permission check, so a refused import leaves imported empty. The folder is
    // copied so paths resolve as for the open tournament.
    resetTournament(imported);
    imported.folder = tournament.folder;
    if (!isImportAllowed(tournament)) {
        prompter.tell(kAlertTitle, kImportNotAllowedText);
        return false;
    }
    std::string xml;
    std::string problem = readArchiveText(file, xml);
    TournamentArchive archive;
    if (problem.empty())
        problem = readArchiveRegistration(xml, archive);
    if (!problem.empty()) {
        prompter.tell(kAlertTitle, problem + " Nothing was imported.");
        return false;
    }
    // Reached only once the whole archive is accepted.
    fillImport(archive, imported);
    return true;
}

ImportComparison compareVenues(const Tournament& current, const Tournament& imported) {
    const auto names = [](const Tournament& tournament) {
        std::vector<std::string> list;
        // The count is clamped to 0..kMaxVenues before indexing.
        for (int v = 0; v < std::clamp(tournament.venueCount, 0, kMaxVenues); ++v)
            list.push_back(tournament.venues[static_cast<std::size_t>(v)].name.str());
        return list;
    };
    const std::vector<std::string> before = names(current);
    const std::vector<std::string> after = names(imported);
    // Index of the first equal name, or -1; with repeated names each one matches the first.
    const auto indexIn = [](const std::vector<std::string>& list, const std::string& name) {
        const auto found = std::find(list.begin(), list.end(), name);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    };
    ImportComparison comparison;
    // With registered {A, B} and imported {B, C}: A is Removed (0, -1), B is Unchanged (1, 0), and
    // C is Added (-1, 1). Names are compared in the ANSI code page and converted to UTF-8 for
    // display.
    for (std::size_t v = 0; v < before.size(); ++v) {
        const int match = indexIn(after, before[v]);
        (match < 0 ? comparison.removed : comparison.unchanged)
            .push_back({utf8FromAnsi(before[v]), static_cast<int>(v), match, {}});
    }
    for (std::size_t v = 0; v < after.size(); ++v)
        if (indexIn(before, after[v]) < 0)
            comparison.added.push_back({utf8FromAnsi(after[v]), -1, static_cast<int>(v), {}});
    return comparison;
}

} // namespace palavrine
