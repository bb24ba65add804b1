#include "publish/page_file.h"

#include "store/atomic_file.h"

namespace palavrine {

// Like the data files, a page is written beside its target and renamed over it, so a reader sees the
// old page or the new one. Unlike them it is not synced to disk first: a page lost in a crash is
// rewritten from the data files, and a publishing run writes dozens of pages.
bool writePage(const std::string& path, std::string_view content) {
    return writeFileAtomically(path, content, Durability::Unsynced);
}

} // namespace palavrine
