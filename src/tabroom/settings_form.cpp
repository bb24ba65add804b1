// The "Tournament settings" dialog without its window: the venue list, its enabled rules and OK.
#include "tabroom/settings_form.h"

#include "model/prompter.h"
#include "model/tournament.h"
#include "store/journaled_change.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "store/venues_file.h"
#include "tabroom/data_file_retry.h"
#include "tabroom/round_documents.h"
#include "tabroom/writable_round.h"

#include <algorithm>
#include <charconv>

namespace palavrine {

namespace {

// Control bytes are 0x00 to 0x1f and DEL 0x7f. Bytes from 0x80 up stay, since they are ANSI
// letters.
bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// Control bytes are dropped rather than replaced, so "Hall\tB" becomes "HallB".
std::string withoutControls(std::string_view text) {
    std::string clean;
    std::copy_if(text.begin(), text.end(), std::back_inserter(clean), [](char c) { return !isControl(c); });
    return clean;
}

} // namespace

std::string venueLineText(int place, const VenueLine& venue) {
    return std::to_string(place) + ". " + (venue.specialNeeds ? std::string(kSpecialNeedsMark) : "") +
           venue.name;
}

// The number is only checked and then dropped; the venue gets just the text after ". ". An empty
// line fails in from_chars, and "3 Hall" fails on the missing ". ".
bool parseVenueLine(std::string_view line, VenueLine& venue) {
    int place = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), place);
    std::string_view rest = line.substr(static_cast<std::size_t>(end - line.data()));
    if (error != std::errc() || !rest.starts_with(". "))
        return false;
    venue = parseVenueText(rest.substr(2));
    return true;
}

// The mark is recognised only at the very start. The name is taken as it stands, without cleaning.
VenueLine parseVenueText(std::string_view text) {
    VenueLine venue;
    venue.specialNeeds = text.starts_with(kSpecialNeedsMark);
    if (venue.specialNeeds)
        text.remove_prefix(kSpecialNeedsMark.size());
    venue.name = std::string(text);
    return venue;
}

// Control bytes are removed before the cut, so the limit counts only kept bytes.
std::string cleanVenueName(std::string_view name) {
    std::string clean = withoutControls(name);
    clean.resize(std::min(clean.size(), static_cast<std::size_t>(kVenueNameLimit)));
    return clean;
}

std::string cleanTournamentName(std::string_view name) {
    return withoutControls(name);
}

void SettingsForm::fill(const Tournament& tournament) {
    name = tournament.name;
    wudcRules = tournament.wudcRules;
    positionText_ =
        std::to_string(tournament.roundsDone) + " rounds completed (" + tournament.branch.str() + " branch)";
    venues_.clear();
    // The clamp keeps the loop within the first kMaxVenues table entries even when venueCount is
    // negative or too large.
    const int count = std::clamp(tournament.venueCount, 0, kMaxVenues);
    for (int index = 0; index < count; ++index) {
        const Venue& venue = tournament.venues[static_cast<std::size_t>(index)];
        venues_.push_back({venue.name.str(), venue.specialNeeds});
    }
    selected_ = -1;
    // These are captured once; the enabled rules do not follow later changes to the tournament
    // until fill runs again.
    roundsDone_ = tournament.roundsDone;
    drawn_ = tournament.isDrawn();
    latestRound_ = tournament.isLatestRound;
}

std::vector<std::string> SettingsForm::lines() const {
    std::vector<std::string> result;
    for (std::size_t index = 0; index < venues_.size(); ++index)
        result.push_back(venueLineText(static_cast<int>(index) + 1, venues_[index]));
    return result;
}

std::string SettingsForm::selectedName() const {
    // -1 gives an empty name and no mark, matching the disabled input.
    return selected_ < 0 ? std::string() : venues_[static_cast<std::size_t>(selected_)].name;
}

bool SettingsForm::selectedSpecial() const {
    return selected_ >= 0 && venues_[static_cast<std::size_t>(selected_)].specialNeeds;
}

bool SettingsForm::addVenueEnabled() const {
    // Adding needs the latest round and fewer than kMaxVenues lines. A selection is not needed.
    return latestRound_ && venues_.size() < static_cast<std::size_t>(kMaxVenues);
}

// Venue ids of later rounds refer to the table by place only in a tournament that has not started.
bool SettingsForm::removeVenueEnabled() const {
    return selected_ >= 0 && roundsDone_ == 0 && !drawn_ && latestRound_;
}

bool SettingsForm::nameIsBlank() const {
    return isBlank(cleanTournamentName(name));
}

int SettingsForm::blankVenue() const {
    const auto blank = std::find_if(venues_.begin(), venues_.end(), [](const VenueLine& venue) {
        // Blank is judged after cleaning, so a name of only tabs counts as blank. The result is a
        // 0-based index.
        return isBlank(cleanVenueName(venue.name));
    });
    return blank == venues_.end() ? -1 : static_cast<int>(blank - venues_.begin());
}

void SettingsForm::select(int index) {
    // An index out of range leaves the previous selection in place.
    if (index >= 0 && index < static_cast<int>(venues_.size()))
        selected_ = index;
}

void SettingsForm::setSelectedName(std::string_view text) {
    if (selected_ >= 0)
        venues_[static_cast<std::size_t>(selected_)].name = cleanVenueName(text);
}

void SettingsForm::setSelectedSpecial(bool specialNeeds) {
    if (selected_ >= 0)
        venues_[static_cast<std::size_t>(selected_)].specialNeeds = specialNeeds;
}

bool SettingsForm::addVenue() {
    if (!addVenueEnabled())
        return false;
    venues_.push_back({kUnnamedVenue, false});
    // Selecting the new line lets setSelectedName and setSelectedSpecial edit it straight away.
    selected_ = static_cast<int>(venues_.size()) - 1;
    return true;
}

bool SettingsForm::removeVenue() {
    if (!removeVenueEnabled())
        return false;
    venues_.erase(venues_.begin() + selected_);
    // Removing index 2 of 3 selects 1, removing index 0 selects the new first line, and removing
    // the only line selects nothing.
    if (venues_.empty())
        selected_ = -1;
    else
        selected_ = std::max(selected_ - 1, 0);
    return true;
}

bool SettingsForm::venueNameEnter() {
    if (selected_ < 0)
        return false;
    // With 3 lines, Enter on index 2 adds a fourth line and selects it, provided adding is
    // enabled. Enter on index 0 selects 1.
    if (selected_ == static_cast<int>(venues_.size()) - 1)
        return addVenue();
    ++selected_;
    return true;
}

bool SettingsForm::apply(Tournament& tournament, Prompter& prompter) const {
    const std::string cleanName = cleanTournamentName(name);
    std::string problem = tournamentNameProblem(cleanName);
    // The loop stops at the first problem, and the tournament name is checked before any venue.
    // Nothing is stored unless every name passes.
    for (std::size_t index = 0; index < venues_.size() && problem.empty(); ++index)
        problem = venueNameProblem(cleanVenueName(venues_[index].name));
    if (!problem.empty()) {
        prompter.tell(kAlertTitle, problem);
        return false;
    }
    tournament.name = cleanName;
    // The rules are fixed once a round has been completed.
    if (wudcEnabled())
        tournament.wudcRules = wudcRules;
    // Venues are written by place before the count is set, so table entries beyond the new count
    // are no longer counted.
    for (std::size_t index = 0; index < venues_.size(); ++index)
        tournament.setVenue(static_cast<int>(index), cleanVenueName(venues_[index].name),
                            venues_[index].specialNeeds);
    tournament.venueCount = static_cast<int>(venues_.size());
    return true;
}

bool saveVenuesAndSettings(Tournament& tournament, Prompter& prompter) {
    // The writable check comes before the JournaledChange is created. The venues file is the one
    // for the round after the completed rounds.
    if (!ensureWritableRound(tournament, prompter))
        return false;
    JournaledChange change(tournament.folder);
    const bool saved =
        writeDataFileWithRetry(prompter, tournament.fileName, [&] { return writeSettings(tournament); }) &&
        writeDataFileWithRetry(prompter, venuesPath(tournament.roundsDone + 1, tournament.branch.view()),
                               [&] { return writeRoundVenues(tournament); }) &&
        commitWithRetry(change, prompter);
    // A renamed venue shows on the drawn round's ballots and overview; they are outputs, so the
    // settings count as saved even when the user gives up on them.
    if (saved && tournament.isDrawn())
        publishRoundDocuments(tournament, prompter);
    return saved;
}

} // namespace palavrine
