// The journal of a change cut short, finished as the next opening of the tournament finishes it.
// Whatever the journal says, nothing outside the tournament folder and no page of a round changes.
#include "fuzz_support.h"

#include "store/journaled_change.h"

#include <filesystem>

using namespace palavrine;

namespace {

void put(const std::string& path, std::string_view content) {
    fuzz::writeScratch(path, reinterpret_cast<const uint8_t*>(content.data()), content.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::scratchFolder() + "journal/";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    // A settings file, a data file with a staged replacement, a page, and a file beside the folder.
    put("journal/t.trm", "name = t\n");
    put("journal/Data/teams1-main.xml", "old");
    put("journal/Data/teams1-main.xml.tmp-Ab12Cd", "new");
    put("journal/Round 1/draw.html", "page");
    put("outside.txt", "outside");
    fuzz::writeScratch(std::string("journal/") + kJournalFile, data, size);

    std::string failedFile;
    (void)finishInterruptedChange(folder, failedFile);
    if (fuzz::readFile(fuzz::scratchFolder() + "outside.txt") != "outside")
        fuzz::fail("a journal changed a file outside the tournament folder");
    if (fuzz::readFile(folder + "Round 1/draw.html") != "page")
        fuzz::fail("a journal changed a page of a round");
    return 0;
}
