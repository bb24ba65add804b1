#pragma once

namespace palavrine {

struct Tournament;
class Prompter;

// Rewrites "Teams overview.html", "Adjudicators overview.html" and "Institutions and People.html"
// with retry; `nextRoundTexts` picks the "next round's" questions used after "Select other round"
// and "Enter results". The pages are not written yet: this seam is filled in together with the HTML
// pages and until then does nothing and returns true.
bool publishRegistrationPages(Tournament& tournament, Prompter& prompter, bool nextRoundTexts);

} // namespace palavrine
