#pragma once

#include <string>
#include <string_view>

namespace palavrine {

// Replaces `path` with `content` so that a crash or a full disk never destroys the previous copy:
// a temporary file in the same folder is written, flushed and renamed over the old one.
// False (and the old file untouched) when any step fails.
bool writeFileAtomically(const std::string& path, std::string_view content);

// The whole file into `content`; false when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& content);

bool fileExists(const std::string& path);
bool folderExists(const std::string& path);

} // namespace palavrine
