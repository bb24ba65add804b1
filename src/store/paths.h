#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

struct Tournament;

// Relative paths of a round's data files, as the tournament folder lays them out. The branch is held
// in the ANSI code page; on disk file names are UTF-8, so the branch is converted here, in one place.
std::string teamsPath(int round, std::string_view branch, std::string_view extension = ".xml");
std::string adjudicatorsPath(int round, std::string_view branch, std::string_view extension = ".xml");
std::string venuesPath(int round, std::string_view branch, std::string_view extension = ".dat");
std::string debatesPath(int round, std::string_view branch, std::string_view extension = ".dat");
std::string debatesExportPath(int round, std::string_view branch);

// "Round %i - %s": the output folder of a round.
std::string roundFolderName(int round, std::string_view branch);
// That folder under the tournament folder, created when missing, its name kept in the tournament's
// `roundFolder`; none when it cannot be made (a file stands in the way, or the disk refuses).
const char* roundFolderPath(Tournament& tournament, int round, std::string_view branch);

// Files of `folder` whose names match a simple pattern with one "*" (e.g. "teams3-*.xml"),
// in the order the directory lists them.
std::vector<std::string> matchingFiles(const std::string& folder, std::string_view prefix,
                                       std::string_view suffix);

} // namespace palavrine
