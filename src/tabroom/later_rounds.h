#pragma once

namespace palavrine {

struct Tournament;
class Prompter;

inline constexpr const char* kDeleteLaterRoundsQuestion =
    "Do you really want to delete all rounds after the current one? This operation cannot be undone.";

// The settings dialog's "Delete all rounds after this one": after the question, deletes the output
// folders and data files of the later rounds of the current branch and, with
// `includingCurrentDebates`, the current round's debates, so the round is being prepared again.
// The current round becomes the latest. False when the user cancelled.
bool deleteLaterRounds(Tournament& tournament, bool includingCurrentDebates, Prompter& prompter);

} // namespace palavrine
