// A ballot or round overview template, filled for the fixture's drawn round 4.
#include "fuzz_support.h"

#include "model/tournament.h"
#include "publish/rtf_documents.h"

#include <sstream>

using namespace palavrine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Tournament& tournament = fuzz::openedFixture();
    std::istringstream rtfTemplate(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream document;
    (void)FillTemplate(tournament, rtfTemplate, document);
    return 0;
}
