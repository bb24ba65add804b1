#pragma once

#include <string>

namespace palavrine {

struct Tournament;

// Reads the settings file at `path` (absolute, or relative to the working directory).
bool readSettings(Tournament& tournament, const std::string& path);
// Writes `fileName`.
bool writeSettings(const Tournament& tournament);

} // namespace palavrine
