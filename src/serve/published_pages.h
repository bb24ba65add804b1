#pragma once

// The published pages of a tournament folder as the server hands them out: the round folders,
// "Registration" and the stylesheet, and nothing else of the folder.

#include "serve/draw_views.h"

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

// Round folders of rounds not played yet hold the motion (debates, motions, ballots, slides); they are
// withheld while the motion is hidden. `currentRound` is `roundsDone` + 1.
struct PageRules {
    int currentRound = 1;
    bool showMotion = false;
};

// The round number of a folder named "Round N - BRANCH", 0 for any other name.
int roundOfFolder(std::string_view name);

// "Registration" first, then the round folders by round and name, each with its HTML pages. Links and
// other non-folders are left out.
std::vector<PublishedFolder> publishedFolders(const std::string& tournamentFolder, const PageRules& rules);

struct PublishedFile {
    int status = 404; // 200, 403 (refused or withheld) or 404
    std::string content;
    std::string contentType;
};

// The file at `path` (the URL path after "/pages/", percent-decoded) when it is one of the published
// files. Refused: NUL, backslashes, control characters, empty, "." and ".." segments, names starting
// with "." and anything outside the published folders; every component is opened without following
// a symbolic link, and only a regular file is read.
PublishedFile readPublishedFile(const std::string& tournamentFolder, std::string_view path,
                                const PageRules& rules);

} // namespace palavrine
