#pragma once

namespace palavrine {

struct Tournament;
class Prompter;

inline constexpr const char* kDeleteLaterRoundsQuestion =
    "Do you really want to delete all rounds after the current one? This operation cannot be undone.";

// The settings dialog's "Delete all rounds after this one": after the question, deletes the output
// folders and data files of the later rounds of the current branch and, with
// `includingCurrentDebates`, the current round's debates, so the round is being prepared again.
// The current round becomes the latest. The data files are deleted as one journaled change, before
// the output folders. False when the user cancelled, a deletion failed (asked Retry/Cancel) or the
// round may not be written (requireWritableRound, told before the question).
bool deleteLaterRounds(Tournament& tournament, bool includingCurrentDebates, Prompter& prompter);

} // namespace palavrine
