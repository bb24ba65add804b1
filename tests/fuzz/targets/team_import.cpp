// Teams pasted as tab-separated text into the import of a tournament that has registered round 1's
// teams, and the details of every record the review of the import lists.
#include "fuzz_support.h"

#include "model/tournament.h"
#include "registration/data_import.h"
#include "registration/import_comparison.h"

using namespace palavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const Tournament& registered = fuzz::registeredTournament();
    SilentPrompter prompter;
    Tournament imported;
    if (!importTeamText(registered, imported, {reinterpret_cast<const char*>(data), size}, prompter))
        return 0;
    const ImportComparison review = compareTeams(registered, imported);
    for (const auto* items : {&review.unchanged, &review.changed, &review.removed, &review.added})
        for (const ImportItem& item : *items)
            teamImportDetails(item.currentIndex < 0 ? nullptr : &registered.team(item.currentIndex),
                              item.importedIndex < 0 ? nullptr : &imported.team(item.importedIndex));
    return 0;
}
