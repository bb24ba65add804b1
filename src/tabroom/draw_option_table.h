#pragma once

// The round creation options in one table: when each control of the round creation dialog is
// available and why not, which field of the tournament's DrawOptions it shows, and the command line's
// flags that set it. The dialog and the command line both read and write the tournament's record
// through this table, so a new option is a field of DrawOptions, the draw that reads it, its control in
// the dialog and a row here.

#include "model/draw_options.h"

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

struct Tournament;

// Why a control of the dialog is disabled.
enum class OptionOff {
    No,
    RoundOne,     // the first round is drawn at random
    LaterRound,   // the control belongs to the first round
    OtherPairing, // the control belongs to the bracket-preserving pairing, which is not chosen
    WudcRules,    // the WUDC rules forbid it
};

// When a control is available, checked in this order.
struct OptionRule {
    enum class Rounds { Every, Later, First };
    Rounds rounds = Rounds::Every;
    bool preservingOnly = false; // only while PreserveBrackets is chosen
    bool offUnderWudc = false;
};

OptionOff optionOff(const Tournament& tournament, const OptionRule& rule);

// A check box of the dialog and the choice it shows.
struct DrawSwitch {
    // What a disabled box shows, and what becomes of its choice.
    enum class WhileOff {
        Keep,          // its choice, unchanged
        ShowUnchecked, // unchecked; the choice is kept for when the box returns
        Clear,         // unchecked; the choice is cleared
    };
    std::string_view control; // the dialog's name for it
    OptionRule rule;
    WhileOff whileOff = WhileOff::Keep;
    bool (*checked)(const Tournament&) = nullptr;
    void (*setChecked)(Tournament&, bool) = nullptr;
};

// Every check box; the pairing radio buttons and numbers are the dialog's own.
const std::vector<DrawSwitch>& drawSwitches();
// The check box of that name; none for a name the dialog does not have.
const DrawSwitch* findDrawSwitch(std::string_view control);
// The dialog's name for the radio button of a pairing choice.
std::string_view pairingControl(PairingChoice choice);
// When the control of that name is available: a check box, or one of the pairing choices
// "PreserveBrackets", "ToleranceMode" and "PositionedMode". Every round for another name.
OptionRule controlRule(std::string_view control);

// A flag of the command line's `draw` (and, where marked, `allocate`), standing for a control.
struct DrawFlag {
    std::string_view name;      // "--bubble"
    std::string_view valueName; // "SIZE"; empty for a flag without a value
    std::string_view help;
    std::string_view control; // the control it stands for: the flag is refused while that is off
    bool allocation = false;  // also an option of `allocate`
    // Sets the choice the flag stands for; the problem with the value, empty when it is taken.
    std::string (*apply)(Tournament&, std::string_view value) = nullptr;
    // Run instead when the flag is not given and its control is on; none: the choice stays.
    void (*absent)(Tournament&) = nullptr;
    // A flag whose value picks a control (the pairing) is also refused while that one is off.
    std::string_view (*valueControl)(const Tournament&) = nullptr;
};

const std::vector<DrawFlag>& drawFlags();

// A flag as given on the command line.
struct GivenDrawFlag {
    const DrawFlag* flag = nullptr;
    std::string value;
};

// The first value that no flag takes ("--bubble takes 4, 8, 16, 32 or 64"), before any tournament
// is read; empty when every value is taken.
std::string drawFlagValueProblem(const std::vector<GivenDrawFlag>& given);
// Sets the given flags' choices in the tournament's draw options, in table order, then refuses the
// first flag whose control the dialog disables for this round: "--bubble is not available in round 1,
// which is drawn at random". Empty when every flag is taken. For `draw`, call it on the tournament of a
// prepared round creation form and refresh the form afterwards; `allocation` takes only the flags of
// `allocate`.
std::string applyDrawFlags(Tournament& tournament, const std::vector<GivenDrawFlag>& given,
                           bool allocation = false);

// A whole number as a command line gives it: digits only, within [minimum, maximum].
[[nodiscard]] bool readWholeNumber(std::string_view text, long long minimum, long long maximum,
                                   long long& value);

} // namespace palavrine
