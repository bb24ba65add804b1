#pragma once

#include <string>

namespace palavrine {

struct Tournament;

// Reads the settings file at `path` (absolute, or relative to the working directory).
[[nodiscard]] bool readSettings(Tournament& tournament, const std::string& path);
// Writes `fileName`.
[[nodiscard]] bool writeSettings(const Tournament& tournament);

} // namespace palavrine
