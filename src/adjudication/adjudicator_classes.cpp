/*
 * Maps adjudicator classes 0..9 to display labels and sorts them into the four pools the
 * allocation fills: relevant chairs 7..9, relevant panelists 5..6, no-break chair 4 and no-break
 * panelists 2..3. Classes 0 and 1 belong to none of them.
 */
#include "adjudication/adjudicator_classes.h"

namespace palavrine {

const char* classLabel(int adjudicatorClass) {
    static const char* const labels[kAdjudicatorClasses] = {
        "inactive (0)",    "Trainee (Rlv) (1)", "Irr Panel B (2)", "Irr Panel A (3)", "Irr Chair (4)",
        "Rlv Panel B (5)", "Rlv Panel A (6)",   "Rlv Chair B (7)", "Rlv Chair A (8)", "Top Chair (9)",
    };
    // The bound comes from kTopClass while the table size comes from kAdjudicatorClasses, so the
    // two constants must change together.
    if (adjudicatorClass < 0 || adjudicatorClass > kTopClass)
        return "";
    return labels[adjudicatorClass];
}

bool isRelevantChairClass(int adjudicatorClass) {
    return adjudicatorClass >= 7 && adjudicatorClass <= 9;
}

bool isRelevantPanelClass(int adjudicatorClass) {
    return adjudicatorClass == 5 || adjudicatorClass == 6;
}

bool isNoBreakChairClass(int adjudicatorClass) {
    return adjudicatorClass == 4;
}

bool isNoBreakPanelClass(int adjudicatorClass) {
    return adjudicatorClass == 2 || adjudicatorClass == 3;
}

} // namespace palavrine
