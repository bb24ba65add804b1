#pragma once

// Lines of the text files a tournament reads (settings, venues, debates, imported text). They end in
// CR LF, and a bare LF is taken as well. A last line without a line end still counts; text that ends
// with a line end has no empty line after it.

#include <cstddef>
#include <string_view>
#include <vector>

namespace palavrine {

// The line starting at `pos`, without its line end; `pos` moves to the start of the next line, or to
// the end of the text.
std::string_view nextLine(std::string_view text, std::size_t& pos);

// Every line of `text`, in order.
std::vector<std::string_view> splitLines(std::string_view text);

} // namespace palavrine
