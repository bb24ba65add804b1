/*
 * Gives the fuzz targets a scratch folder and tournaments built from a copy of the three-rounds
 * fixture. The first call to scratchFolder creates a uniquely named folder through a
 * function-local static Scratch, whose destructor removes it at exit. writeScratch and readFile
 * move raw bytes into and out of that folder. fixtureFolder copies the fixture into it once, and
 * openFixture, openedFixture and registeredTournament read their tournaments from that copy. fail
 * prints to stderr and aborts.
 */
#include "fuzz_support.h"

#include "model/tournament.h"
#include "store/adjudicators_file.h"
#include "store/teams_file.h"
#include "tabroom/lifecycle.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace palavrine::fuzz {

namespace {

// Removed with the static objects at exit, which is how libFuzzer ends a run that found nothing.
struct Scratch {
    std::string path;
    Scratch() {
        std::error_code error;
        const fs::path base =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the name is
        // unique within this process and between processes.
        path = (base / "palavrine-fuzz-XXXXXX").string();
        if (!mkdtemp(path.data()))
            fail("cannot create a scratch folder");
        // The trailing slash lets callers append relative paths directly.
        path += "/";
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

} // namespace

const std::string& scratchFolder() {
    // Created on the first call and destroyed at exit, which removes the folder.
    static const Scratch scratch;
    return scratch.path;
}

std::string writeScratch(std::string_view relative, const uint8_t* data, std::size_t size) {
    const fs::path path = scratchFolder() + std::string(relative);
    // Creates missing parent folders, so targets may write into subfolders such as Data/.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush())
        fail("cannot write into the scratch folder");
    return path.string();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    // Reads the whole file as bytes; if nothing can be read, the result is an empty string.
    content << in.rdbuf();
    return content.str();
}

const std::string& fixtureFolder() {
    static const std::string folder = [] {
        const std::string target = scratchFolder() + "three-rounds/";
        // Runs only once, on the first call, because the folder is a function-local static.
        fs::copy(fs::path(PALAVRINE_FIXTURES) / "three-rounds", target, fs::copy_options::recursive);
        return target;
    }();
    return folder;
}

void openFixture(Tournament& tournament) {
    SilentPrompter prompter;
    // A fixture that opens but has no drawn round also stops the run.
    if (!openTournament(tournament, fixtureFolder() + "three-rounds.trm", prompter) || !tournament.isDrawn())
        fail("the three-rounds fixture does not open");
}

Tournament& openedFixture() {
    static Tournament* const tournament = [] {
        // Built on the first call; later calls return the same object, so changes made by one
        // input remain for the next.
        auto* opened = new Tournament;
        openFixture(*opened);
        return opened;
    }();
    return *tournament;
}

const Tournament& registeredTournament() {
    static Tournament* const tournament = [] {
        auto* registered = new Tournament;
        // Only round 1's teams and adjudicators are read, so the tournament stands as it did
        // before round 1 was drawn.
        registered->folder = fixtureFolder();
        registered->name = "Three Rounds Open";
        registered->teamSize = 2;
        SilentPrompter prompter;
        if (!readTeams(*registered, "Data/teams1-main.xml", prompter) ||
            !readAdjudicators(*registered, "Data/adjudicators1-main.xml", prompter))
            fail("the fixture's registration does not read");
        return registered;
    }();
    return *tournament;
}

void fail(const char* what) {
    std::fprintf(stderr, "==fuzz== %s\n", what);
    std::fflush(stderr);
    // abort makes libFuzzer treat the run as a crash and keep the input that caused it.
    std::abort();
}

} // namespace palavrine::fuzz
