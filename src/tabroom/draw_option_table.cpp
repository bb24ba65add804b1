/*
 * Builds three static tables (pairing choices, check boxes and command-line flags) and checks them
 * against a tournament to say whether each control is on and, if not, why. optionOff turns a
 * control's OptionRule into a reason. controlRule looks the rule up among the pairing radio
 * buttons first and then among the check boxes. applyDrawFlags works in two passes: it first
 * applies every given flag in table order, then checks availability against the tournament as it
 * now stands. Because of that, a pairing chosen by --mode decides whether a preserving-only switch
 * is allowed. drawFlagValueProblem runs the same apply functions on a scratch tournament only to
 * validate values.
 */
#include "tabroom/draw_option_table.h"

#include "model/tournament.h"
#include "tabroom/round_creation_form.h"

namespace palavrine {

namespace {

using Rounds = OptionRule::Rounds;
using WhileOff = DrawSwitch::WhileOff;

// Used both as the flag's name and inside its messages, so the two always match.
constexpr std::string_view kModeFlag = "--mode";

// Later rounds only, with any pairing, and allowed under WUDC rules; kPreservingOnly also needs
// PreserveBrackets.
constexpr OptionRule kLaterRounds{Rounds::Later, false, false};
constexpr OptionRule kPreservingOnly{Rounds::Later, true, false};

// Gives the text that follows a flag's name in a refusal; OptionOff::No gives an empty string.
std::string reasonText(OptionOff off) {
    switch (off) {
    case OptionOff::RoundOne:
        return "is not available in round 1, which is drawn at random";
    case OptionOff::LaterRound:
        return "applies to round 1 only";
    case OptionOff::OtherPairing:
        return "needs " + std::string(kModeFlag) + " preserve";
    case OptionOff::WudcRules:
        return "is not allowed under WUDC rules";
    case OptionOff::No:
        break;
    }
    return {};
}

// Rules of the three pairing radio buttons. Tolerance and positioned pairing are also off under
// WUDC, so only PreserveBrackets can be chosen there.
const std::vector<std::pair<std::string_view, OptionRule>>& pairingRules() {
    static const std::vector<std::pair<std::string_view, OptionRule>> rules = {
        {"PreserveBrackets", kLaterRounds},
        {"ToleranceMode", {Rounds::Later, false, true}},
        {"PositionedMode", {Rounds::Later, false, true}},
    };
    return rules;
}

// valueControl of --mode. It runs after applyMode, so it names the pairing just chosen and the
// second pass checks that choice's own rule.
std::string_view chosenPairingControl(const Tournament& tournament) {
    return pairingControl(tournament.drawOptions.pairing);
}

// Example: "tolerance:5" reads "5" within the tolerance bounds and sets Tolerance with tolerance
// 5. "preserve" and "positioned" leave options.tolerance as it was. An unknown mode changes
// nothing.
std::string applyMode(Tournament& tournament, std::string_view mode) {
    DrawOptions& options = tournament.drawOptions;
    long long tolerance = 0;
    if (mode == "preserve") {
        options.pairing = PairingChoice::PreserveBrackets;
    } else if (mode == "positioned") {
        options.pairing = PairingChoice::Positioned;
    } else if (mode.starts_with("tolerance:")) {
        if (!readWholeNumber(mode.substr(10), kRankToleranceMinimum, kRankToleranceMaximum, tolerance))
            return std::string(kModeFlag) + " tolerance:K takes K from 1 to 20";
        options.pairing = PairingChoice::Tolerance;
        options.tolerance = static_cast<int32_t>(tolerance);
    } else {
        return std::string(kModeFlag) + " is preserve, tolerance:K or positioned";
    }
    return {};
}

// Compares the text exactly with 4 << position, so "16" matches position 2, but "016" and " 16"
// match nothing. On a match it turns bubble on and stores the position, not the size.
std::string applyBubble(Tournament& tournament, std::string_view size) {
    for (int position = 0; position <= kBubblePositionMaximum; ++position)
        if (size == std::to_string(4 << position)) {
            tournament.drawOptions.bubble = true;
            tournament.drawOptions.bubblePosition = position;
            return {};
        }
    return "--bubble takes 4, 8, 16, 32 or 64";
}

// A flag without a value that sets a check box's choice.
template <bool on> std::string setSwitch(Tournament& tournament, std::string_view control) {
    if (const DrawSwitch* box = findDrawSwitch(control))
        box->setChecked(tournament, on);
    return {};
}

} // namespace

// PreserveBrackets, and any value outside the listed cases, falls through to "PreserveBrackets".
std::string_view pairingControl(PairingChoice choice) {
    switch (choice) {
    case PairingChoice::Tolerance:
        return "ToleranceMode";
    case PairingChoice::Positioned:
        return "PositionedMode";
    case PairingChoice::PreserveBrackets:
        break;
    }
    return "PreserveBrackets";
}

// Checks run in a fixed order and the first failure wins. Example: OptimizePullups in round 1 with
// tolerance pairing chosen reports RoundOne, not OtherPairing. Rounds::Every passes both round
// checks.
OptionOff optionOff(const Tournament& tournament, const OptionRule& rule) {
    const bool roundOne = tournament.roundsDone == 0;
    if (rule.rounds == Rounds::Later && roundOne)
        return OptionOff::RoundOne;
    if (rule.rounds == Rounds::First && !roundOne)
        return OptionOff::LaterRound;
    if (rule.preservingOnly && tournament.drawOptions.pairing != PairingChoice::PreserveBrackets)
        return OptionOff::OtherPairing;
    if (rule.offUnderWudc && tournament.wudcRules)
        return OptionOff::WudcRules;
    return OptionOff::No;
}

// Captureless lambdas convert to the plain function pointers of DrawSwitch. Both rows with a
// default rule {} are available in every round and under any pairing or rules.
const std::vector<DrawSwitch>& drawSwitches() {
    static const std::vector<DrawSwitch> switches = {
        {"PowerInBrackets",
         {Rounds::Later, true, true},
         WhileOff::Clear,
         [](const Tournament& t) { return t.drawOptions.powerInBrackets; },
         [](Tournament& t, bool on) { t.drawOptions.powerInBrackets = on; }},
        {"OptimizePullups", kPreservingOnly, WhileOff::ShowUnchecked,
         [](const Tournament& t) { return t.drawOptions.optimizePullups; },
         [](Tournament& t, bool on) { t.drawOptions.optimizePullups = on; }},
        {"BubbleBox", kLaterRounds, WhileOff::Keep, [](const Tournament& t) { return t.drawOptions.bubble; },
         [](Tournament& t, bool on) { t.drawOptions.bubble = on; }},
        {"AvoidLocalMatches",
         {Rounds::First, false, true},
         WhileOff::Clear,
         [](const Tournament& t) { return t.drawOptions.avoidLocalMatches; },
         [](Tournament& t, bool on) { t.drawOptions.avoidLocalMatches = on; }},
        {"LocalAdjudicationBox",
         {},
         WhileOff::Keep,
         [](const Tournament& t) { return t.drawOptions.avoidLocalAdjudication; },
         [](Tournament& t, bool on) { t.drawOptions.avoidLocalAdjudication = on; }},
        {"SpecialNeedsVenuesBox",
         {},
         WhileOff::Keep,
         [](const Tournament& t) { return t.drawOptions.seatSpecialNeeds; },
         [](Tournament& t, bool on) { t.drawOptions.seatSpecialNeeds = on; }},
        // The mark belongs to the round (its teams file), not to the draw options.
        {"KnockoutBox", kLaterRounds, WhileOff::Keep, [](const Tournament& t) { return t.knockout; },
         [](Tournament& t, bool on) { t.knockout = on; }},
    };
    return switches;
}

// Linear search. The returned pointer points into a static vector that is never changed, so it
// stays valid.
const DrawSwitch* findDrawSwitch(std::string_view control) {
    for (const DrawSwitch& box : drawSwitches())
        if (box.control == control)
            return &box;
    return nullptr;
}

// A name in neither table gets the default rule, which optionOff always reports as available.
OptionRule controlRule(std::string_view control) {
    for (const auto& [name, rule] : pairingRules())
        if (name == control)
            return rule;
    const DrawSwitch* box = findDrawSwitch(control);
    return box ? box->rule : OptionRule{};
}

// Order matters: flags are applied and checked in this order. --mode comes first, so the pairing
// is set before any switch is checked. When both --optimize-pullups and --no-optimize-pullups are
// given, the later row (--no-) wins; the same holds for the special-needs pair. Only the
// local-adjudication and special-needs rows are marked for `allocate`.
const std::vector<DrawFlag>& drawFlags() {
    static const std::vector<DrawFlag> flags = {
        {kModeFlag, "preserve|tolerance:K|positioned", "pairing of later rounds (default: preserve)",
         "PreserveBrackets", false, applyMode, nullptr, chosenPairingControl},
        {"--power-in-brackets", "", "give positions inside a bracket by speaker points, not at random",
         "PowerInBrackets", false,
         [](Tournament& t, std::string_view) { return setSwitch<true>(t, "PowerInBrackets"); }},
        {"--optimize-pullups", "",
         "prefer teams pulled up least often (default: as the tournament stores it)", "OptimizePullups",
         false, [](Tournament& t, std::string_view) { return setSwitch<true>(t, "OptimizePullups"); }},
        {"--no-optimize-pullups", "", "do not prefer teams pulled up least often", "OptimizePullups", false,
         [](Tournament& t, std::string_view) { return setSwitch<false>(t, "OptimizePullups"); }},
        {"--bubble", "SIZE", "bubble-pair for a break of 4, 8, 16, 32 or 64 teams", "BubbleBox", false,
         applyBubble},
        {"--avoid-local-matches", "", "round 1: keep teams of one institution apart", "AvoidLocalMatches",
         false, [](Tournament& t, std::string_view) { return setSwitch<true>(t, "AvoidLocalMatches"); }},
        {"--allow-local-adjudication", "", "clear the \"Avoid same-institution adjudication\" box",
         "LocalAdjudicationBox", true,
         [](Tournament& t, std::string_view) { return setSwitch<false>(t, "LocalAdjudicationBox"); }},
        {"--special-needs-venues", "",
         "seat special-needs teams and adjudicators in special-needs venues (default)",
         "SpecialNeedsVenuesBox", true,
         [](Tournament& t, std::string_view) { return setSwitch<true>(t, "SpecialNeedsVenuesBox"); }},
        {"--no-special-needs-venues", "",
         "leave special-needs teams and adjudicators where the allocation seats them",
         "SpecialNeedsVenuesBox", true,
         [](Tournament& t, std::string_view) { return setSwitch<false>(t, "SpecialNeedsVenuesBox"); }},
        // A knockout round is named as such each time it is drawn.
        {"--knockout", "", "make this round a knockout round", "KnockoutBox", false,
         [](Tournament& t, std::string_view) { return setSwitch<true>(t, "KnockoutBox"); },
         [](Tournament& t) { t.knockout = false; }},
    };
    return flags;
}

// Stops at the first problem in the order the flags were given. No availability is checked here,
// and flags without a value never report a problem.
std::string drawFlagValueProblem(const std::vector<GivenDrawFlag>& given) {
    Tournament scratch;
    for (const GivenDrawFlag& flag : given)
        if (std::string problem = flag.flag->apply(scratch, flag.value); !problem.empty())
            return problem;
    return {};
}

// valueOf returns the first entry given for a flag, so a flag given twice uses its first value.
std::string applyDrawFlags(Tournament& tournament, const std::vector<GivenDrawFlag>& given, bool allocation) {
    auto valueOf = [&](const DrawFlag& flag) -> const std::string* {
        for (const GivenDrawFlag& entry : given)
            if (entry.flag == &flag)
                return &entry.value;
        return nullptr;
    };
    // Applying everything before any check means "--mode tolerance:3 --optimize-pullups" is
    // refused with OtherPairing, because the pairing has already changed.
    for (const DrawFlag& flag : drawFlags())
        if (const std::string* value = valueOf(flag))
            if (std::string problem = flag.apply(tournament, *value); !problem.empty())
                return problem;
    // Second pass: with `allocation`, rows not marked for `allocate` are neither checked nor given
    // their absent step.
    for (const DrawFlag& flag : drawFlags()) {
        if (allocation && !flag.allocation)
            continue;
        const OptionOff off = optionOff(tournament, controlRule(flag.control));
        const std::string* value = valueOf(flag);
        // absent runs only while the control is on. A later round drawn without --knockout clears
        // the knockout mark; in round 1 the mark stays as it was.
        if (value == nullptr) {
            if (flag.absent && off == OptionOff::No)
                flag.absent(tournament);
            continue;
        }
        // Example: "--bubble is not available in round 1, which is drawn at random".
        if (off != OptionOff::No)
            return std::string(flag.name) + " " + reasonText(off);
        if (!flag.valueControl)
            continue;
        // The value names the control: the flag is given, but that choice is not available.
        if (const OptionOff chosen = optionOff(tournament, controlRule(flag.valueControl(tournament)));
            chosen != OptionOff::No)
            return std::string(flag.name) + " " + *value + " " + reasonText(chosen);
    }
    return {};
}

// Signs, spaces and empty text are refused. Twelve digits at most always fit in a long long, so
// stoll cannot overflow. value is written even when it is out of range: "25" for 1..20 sets 25 and
// returns false.
bool readWholeNumber(std::string_view text, long long minimum, long long maximum, long long& value) {
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    value = std::stoll(std::string(text));
    return value >= minimum && value <= maximum;
}

} // namespace palavrine
