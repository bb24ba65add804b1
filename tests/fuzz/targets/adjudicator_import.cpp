// Adjudicators pasted as tab-separated text into the import of a tournament that has registered
// round 1's adjudicators, and the details of every record the review of the import lists.
#include "fuzz_support.h"

#include "model/tournament.h"
#include "registration/data_import.h"
#include "registration/import_comparison.h"

using namespace palavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const Tournament& registered = fuzz::registeredTournament();
    SilentPrompter prompter;
    Tournament imported;
    if (!importAdjudicatorText(registered, imported, {reinterpret_cast<const char*>(data), size}, prompter))
        return 0;
    const ImportComparison review = compareAdjudicators(registered, imported);
    const auto adjudicator = [](const Tournament& t, int index) {
        return index < 0 ? nullptr : t.adjudicators[static_cast<std::size_t>(index)].get();
    };
    for (const auto* items : {&review.unchanged, &review.changed, &review.removed, &review.added})
        for (const ImportItem& item : *items)
            adjudicatorImportDetails(adjudicator(registered, item.currentIndex),
                                     adjudicator(imported, item.importedIndex));
    return 0;
}
