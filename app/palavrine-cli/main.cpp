/*
 * Drops the program name and passes the other arguments and the standard streams to runCli, whose
 * result is the exit status.
 */
#include "cli.h"

#include "store/memory_reuse.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    palavrine::keepFreedMemoryForReuse();
    // When argc is 0 there is no program name to skip, so the range stays empty.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return palavrine::cli::runCli(args, std::cout, std::cerr, std::cin);
}
