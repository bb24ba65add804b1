#pragma once

namespace palavrine {

struct Tournament;
class Prompter;

// The registration pages, to pick the ones a command must rewrite.
enum RegistrationPage : unsigned {
    kTeamsOverviewPage = 1,
    kAdjudicatorsOverviewPage = 2,
    kInstitutionsPage = 4,
    kAllRegistrationPages = 7,
};

// Rewrites "Teams overview.html", "Adjudicators overview.html" and "Institutions and People.html"
// (those of `pages`), in that order, each with retry; `nextRoundTexts` picks the "next round's"
// questions used after "Select other round" and "Enter results". True when every page was written;
// a page the user gave up on does not stop the others.
bool publishRegistrationPages(Tournament& tournament, Prompter& prompter, bool nextRoundTexts,
                              unsigned pages = kAllRegistrationPages);

} // namespace palavrine
