#pragma once

// The registration pages: every team, every adjudicator, and the institutions with the people they
// send. They live in the tournament's "Registration" folder, which each writer creates when missing.

#include <string>

namespace palavrine {

struct Tournament;

inline constexpr const char* kTeamsOverviewFile = "Registration/Teams overview.html";
inline constexpr const char* kAdjudicatorsOverviewFile = "Registration/Adjudicators overview.html";
inline constexpr const char* kInstitutionsFile = "Registration/Institutions and People.html";

std::string teamsOverviewHtml(const Tournament& tournament);
std::string adjudicatorsOverviewHtml(const Tournament& tournament);
std::string institutionsPageHtml(const Tournament& tournament);

// `fileName` is relative to the tournament folder. False when the "Registration" folder cannot be
// created or the page cannot be written.
[[nodiscard]] bool WriteTeamsOverview(const Tournament& tournament, const std::string& fileName);
[[nodiscard]] bool WriteAdjudicatorsOverview(const Tournament& tournament, const std::string& fileName);
[[nodiscard]] bool WriteInstitutionsPage(const Tournament& tournament, const std::string& fileName);

} // namespace palavrine
