#pragma once

#include <string>

namespace palavrine {

struct Tournament;
class Prompter;

inline constexpr const char* kMotionMissing = "Please enter a motion first.";

// Confirms the drawn round as the draw editor's OK does: refuses a blank motion ("Palavrine Alert"),
// stores `motion` (ANSI code page; line breaks and other control characters become blanks, which the
// one-line header of the debates file needs), then writes the settings file and the round's teams,
// adjudicators, venues and debates files and the debates export as one journaled change. Refused
// (told) when the round may not be written (requireWritableRound). A failed write asks Retry/Cancel
// naming the file; Cancel stops there and gives false with every file as it was.
bool saveDrawnRound(Tournament& tournament, const std::string& motion, Prompter& prompter);

} // namespace palavrine
