// palavrine-cli new: creates a tournament folder the way File > New does, with the settings dialog's
// entries (name, venues, WUDC rules) taken from options. Arguments are UTF-8; the tournament and venue
// names are kept in the ANSI code page, so they are converted and checked before anything is created.
#include "cli_command.h"
#include "cli_prompter.h"

#include "model/tournament.h"
#include "store/codepage.h"
#include "store/venues_file.h"
#include "tabroom/lifecycle.h"

#include <filesystem>
#include <ostream>

namespace palavrine::cli {

namespace {

// The settings file is read a line of 510 characters at a time; "name = " takes 7 of them.
constexpr std::size_t kMaxNameLength = 503;

struct VenueEntry {
    std::string name; // ANSI code page
    bool specialNeeds = false;
};

struct NewSettings {
    bool hasName = false;
    std::string name; // ANSI code page
    std::vector<VenueEntry> venues;
    bool wudcRules = true;
};

bool isOneLine(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

// Checks the option values; an empty string means they can all be stored as given.
std::string readSettingsOptions(const ParsedArguments& arguments, NewSettings& settings) {
    settings.wudcRules = !arguments.has("--no-wudc");
    if (arguments.has("--name")) {
        const std::string utf8 = arguments.value("--name");
        settings.hasName = true;
        settings.name = ansiFromUtf8(utf8);
        if (settings.name.empty())
            return "the tournament name must not be empty";
        if (!isOneLine(settings.name))
            return "the tournament name must be one line";
        if (settings.name.size() > kMaxNameLength)
            return "the tournament name is longer than " + std::to_string(kMaxNameLength) + " characters";
    }
    const std::vector<std::string> venues = arguments.values("--venue");
    if (venues.size() > static_cast<std::size_t>(kMaxVenues))
        return "a tournament has at most " + std::to_string(kMaxVenues) + " venues, " +
               std::to_string(venues.size()) + " were given";
    for (const std::string& utf8 : venues) {
        VenueEntry venue;
        std::string_view text = utf8;
        if (text.substr(0, kSpecialNeedsMark.size()) == kSpecialNeedsMark) {
            venue.specialNeeds = true;
            text.remove_prefix(kSpecialNeedsMark.size());
        }
        venue.name = ansiFromUtf8(text);
        if (!isOneLine(venue.name))
            return "venue name '" + std::string(text) + "' must be one line";
        if (venue.name.size() > static_cast<std::size_t>(kVenueNameLimit))
            return "venue name '" + std::string(text) + "' is longer than " +
                   std::to_string(kVenueNameLimit) + " characters";
        settings.venues.push_back(venue);
    }
    return {};
}

// A file name without an extension gets ".trm", as the file dialog's default extension would add.
std::string withDefaultExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + ".trm";
    return path;
}

void applySettings(const NewSettings& settings, Tournament& tournament) {
    if (settings.hasName)
        tournament.name = settings.name;
    tournament.wudcRules = settings.wudcRules;
    for (std::size_t index = 0; index < settings.venues.size(); ++index)
        tournament.setVenue(static_cast<int>(index), settings.venues[index].name,
                            settings.venues[index].specialNeeds);
    tournament.venueCount = static_cast<int32_t>(settings.venues.size());
}

void printInitialisation(std::ostream& err, const std::vector<TemplateCopy>& copies) {
    err << "Tournament initialisation...\n"
        << "Copy office files from Palavrine program folder into tournament folder: \n";
    for (const TemplateCopy& copy : copies)
        err << "  " << copy.label << (copy.copied ? "success" : "failed") << "\n";
}

int runNew(const ParsedArguments& arguments, CliContext& context) {
    NewSettings settings;
    const std::string problem = readSettingsOptions(arguments, settings);
    if (!problem.empty())
        return usageError(newCommand().syntax, context.err, problem);

    NewTournamentSteps steps;
    steps.showInitialisation = [&context](const std::vector<TemplateCopy>& copies) {
        printInitialisation(context.err, copies);
    };
    steps.editSettings = [&settings](Tournament& tournament) { applySettings(settings, tournament); };
    Tournament tournament;
    const std::string path = withDefaultExtension(arguments.positionals[0]);
    // The desktop's file dialog only offers folders that exist; on the command line the folder named
    // is made, so that New reports only what it reports there (an existing "Data" folder, no access).
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return newTournament(tournament, path, context.prompter, steps) ? kExitSuccess : kExitFailure;
}

} // namespace

CliCommand newCommand() {
    CliCommand command;
    command.syntax.name = "new";
    command.syntax.summary = "create a tournament in an empty folder";
    command.syntax.arguments = {"PATH.trm"};
    command.syntax.options = {
        {"--name", "NAME", "tournament name (default: the file's name without extension)", false},
        {"--venue", "NAME", "add a venue, in order; \"[SN] NAME\" marks a special-needs venue", true},
        {"--no-wudc", "", "do not apply strict WUDC-compatible settings", false},
    };
    command.syntax.description =
        "Creates the settings file PATH.trm, the 'Data' folder with the files of round 1\n"
        "of the branch 'main', and copies the templates into the folder. The folder must\n"
        "not hold a tournament yet. Venue names have at most 31 characters.\n";
    command.run = runNew;
    return command;
}

} // namespace palavrine::cli
