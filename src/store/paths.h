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

// Whether a branch name (ANSI code page) can stand in the tournament's file and folder names: none of
// the characters / \ : * ? " < > | and no control character. A branch read from a file is checked by
// it, so that no name leads out of the tournament folder.
bool isSafeBranchName(std::string_view name);

// "Round %i - %s": the output folder of a round.
std::string roundFolderName(int round, std::string_view branch);
// That folder under the tournament folder, created when missing, its name kept in the tournament's
// `roundFolder`; none when it cannot be made (a file stands in the way, or the disk refuses) or is a
// symbolic link (nothing is written outside the tournament folder; lastFileFailure says so).
const char* roundFolderPath(Tournament& tournament, int round, std::string_view branch);

// Whether `name` (a folder directly in the tournament folder: "Data", "Registration", a round folder)
// can be written into: a real folder, made when missing and `create` is set. False when it is a
// symbolic link or not a folder, lastFileFailure then naming it, or when it cannot be made.
bool prepareTournamentFolder(const Tournament& tournament, std::string_view name, bool create);

// Files of `folder` whose names match a simple pattern with one "*" (e.g. "teams3-*.xml"),
// in the order the directory lists them.
std::vector<std::string> matchingFiles(const std::string& folder, std::string_view prefix,
                                       std::string_view suffix);

} // namespace palavrine
