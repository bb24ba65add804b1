#pragma once

#include <string>
#include <string_view>

namespace palavrine {

// Replaces a page with `content` in one step, so a browser or web server never shows half a page.
// False when the page could not be written; the old page then stays as it was.
[[nodiscard]] bool writePage(const std::string& path, std::string_view content);

} // namespace palavrine
