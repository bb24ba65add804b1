#pragma once

namespace palavrine {

// Classes run from 9 (the best chairs) down to 0 (never allocated).
inline constexpr int kTopClass = 9;
inline constexpr int kAdjudicatorClasses = 10;

// "Top Chair (9)", "Rlv Chair A (8)", ... "inactive (0)"; empty outside 0..9.
const char* classLabel(int adjudicatorClass);

// The pools the allocation fills: chairs and panelists of relevant debates (9..7, 6..5), of no-break
// debates (4, 3..2).
bool isRelevantChairClass(int adjudicatorClass);
bool isRelevantPanelClass(int adjudicatorClass);
bool isNoBreakChairClass(int adjudicatorClass);
bool isNoBreakPanelClass(int adjudicatorClass);

} // namespace palavrine
