#pragma once

#include <string>

namespace palavrine {

struct Tournament;
class Prompter;

// The main window's report of where the tournament stands, shared by the desktop and the command line:
// "<no tournament loaded>", "preparing round #N" or "round #N has been drawn", each followed by
// " (" branch " branch)". The branch is copied as stored, so the text is in the ANSI code page.
std::string roundStatusText(const Tournament& tournament);

// A break value, or "n/a" while it is not available (negative).
std::string breakValueText(int value);

// Warns when the round is drawn but its debates file did not read consistently. True when it warned.
bool warnAboutDamagedDebates(const Tournament& tournament, Prompter& prompter);

} // namespace palavrine
