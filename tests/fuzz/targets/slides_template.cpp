// The round presentation template: the .pptx package is read, the slides of the fixture's drawn round
// 4 are filled and saved; a package that was saved must open again.
#include "fuzz_support.h"

#include "model/tournament.h"
#include "publish/presentation.h"
#include "publish/round_slides.h"
#include "publish/zip_package.h"

#include <cstdio>
#include <cstring>
#include <random>

using namespace palavrine;

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Mutating the package's bytes rarely gets past its checksums and compression to the slides. Two
// mutations in three therefore change one part's data and pack the package again; the third
// changes the bytes of the package itself.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    std::minstd_rand random(seed);
    ZipPackage package;
    if (random() % 3 == 0 || !package.read(fuzz::writeScratch("mutating.pptx", data, size)) ||
        package.parts().empty())
        return LLVMFuzzerMutate(data, size, maxSize);
    const ZipPackage::Part& part = package.parts()[random() % package.parts().size()];
    const std::string name = part.name;
    std::string bytes = part.data;
    const std::size_t used = bytes.size();
    bytes.resize(used + 1024);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), used, bytes.size()));
    package.put(name, std::move(bytes));
    const std::string packed = fuzz::scratchFolder() + "mutated.pptx";
    if (!package.write(packed))
        return LLVMFuzzerMutate(data, size, maxSize);
    const std::string result = fuzz::readFile(packed);
    if (result.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, result.data(), result.size());
    return result.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Tournament& tournament = fuzz::openedFixture();
    static const std::string slides = tournament.resolve(roundSlidesFile(4, "main"));
    fuzz::writeScratch(std::string("three-rounds/") + kSlidesTemplate, data, size);
    std::remove(slides.c_str());
    SilentPrompter prompter;
    if (CreateRoundSlides(tournament, prompter) && !openPptx(slides))
        fuzz::fail("the slides made from the template do not open");
    return 0;
}
