/*
 * Splits text into lines, dropping each CR LF or bare LF; nextLine moves a caller-held position
 * forward, and splitLines calls it until the text runs out.
 */
#include "store/text_lines.h"

#include <algorithm>

namespace palavrine {

std::string_view nextLine(std::string_view text, std::size_t& pos) {
    // A position past the end gives an empty line.
    pos = std::min(pos, text.size());
    const std::size_t lineEnd = text.find('\n', pos);
    const std::size_t end = lineEnd == std::string_view::npos ? text.size() : lineEnd;
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    pos = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
    return line;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Stopping once pos reaches the end keeps a final line end from adding an empty line.
    for (std::size_t pos = 0; pos < text.size();)
        lines.push_back(nextLine(text, pos));
    return lines;
}

} // namespace palavrine
