/*
 * Creates a unique folder under the system temporary folder and removes it, with everything in it,
 * when the object is destroyed. Every read, write and existence check turns a relative path into a
 * full one by appending it to the stored path, which ends in "/". contents walks the whole tree
 * into a map, so a test can compare two snapshots of the folder.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace palavrine::test {

TempFolder::TempFolder() {
    // mkdtemp replaces the trailing six X characters in place, so the pattern's own buffer becomes
    // the name of the created folder and is kept as the path.
    std::string pattern = (fs::temp_directory_path() / "palavrine-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern + "/";
}

TempFolder::~TempFolder() {
    // The error code overload is used so that a failed removal never throws out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::write(std::string_view relative, std::string_view content) const {
    fs::path target = file(relative);
    // Parent folders are created first, so a test can write "Data/x.xml" straight into a fresh
    // folder.
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string TempFolder::read(std::string_view relative) const {
    std::ifstream in(file(relative), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool TempFolder::exists(std::string_view relative) const {
    return fs::exists(file(relative));
}

std::map<std::string, std::string> TempFolder::contents(bool dataOnly) const {
    std::map<std::string, std::string> found;
    for (auto entry = fs::recursive_directory_iterator(path_); entry != fs::recursive_directory_iterator();
         ++entry) {
        const std::string relative = fs::relative(entry->path(), path_).string();
        // The test is on the relative path as text: the "Data" folder and everything under it
        // counts as data, as does any file ending in ".trm".
        const bool data = relative.starts_with("Data") || entry->path().extension() == ".trm";
        if (relative == ".palavrine.lock" || (dataOnly && !data))
            continue;
        if (entry->is_symlink())
            found[relative] = "-> " + fs::read_symlink(entry->path()).string();
        else if (entry->is_directory())
            found[relative] = "<folder>";
        else
            found[relative] = read(relative);
    }
    return found;
}

void TempFolder::copyFixture(std::string_view fixture) const {
    fs::copy(fs::path(PALAVRINE_FIXTURES) / fixture, path_, fs::copy_options::recursive);
}

} // namespace palavrine::test
