#pragma once

#include <string>
#include <utility>

namespace palavrine {

// What a command of the tab room did: done, or refused with the reason why, in UTF-8 and ready to show
// (a program may put its own name in front). A refusal without a reason has been told through the
// Prompter already, as the windows tell it.
struct [[nodiscard]] CommandOutcome {
    bool done = true;
    std::string reason;
    // Refused only because the adjudicator would judge a team it is in conflict with; the change is
    // allowed when collisions are not avoided.
    bool collision = false;

    static CommandOutcome success() { return {}; }
    static CommandOutcome refused(std::string reason = {}) { return {false, std::move(reason), false}; }
    explicit operator bool() const { return done; }
};

} // namespace palavrine
