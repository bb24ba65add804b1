#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace palavrine {

// Replaces the lead or stray bytes of malformed UTF-8 by "?" in place, so that expat accepts
// the file; a truncated sequence at the very end is left as it is.
void sanitizeUtf8(std::string& bytes);

// "&", "<", ">", '"' and "'" as entities; every other byte copied.
std::string xmlEscape(std::string_view text);

// Two-byte UTF-8 sequences folded into single bytes (exact for U+0080..U+00FF); used for branch names.
std::string latin1FromUtf8(std::string_view utf8);

// Rank points as the C library's "%.5g" gives them in the C locale: 12.5, 10, 1.5e+05.
std::string formatRankPoints(double value);

// Number parsing in the C locale, the way the C library's conversions read them: leading white
// space, an optional sign, digits; 0 when there are none. Out-of-range values saturate.
long parseLong(std::string_view text, std::size_t* consumed = nullptr);
double parseDouble(std::string_view text);
// parseLong saturated to the range of the 32-bit fields of the records.
int32_t parseInt32(std::string_view text);

// The text of one XML element as the data files hold it: everything since the last start tag, at most
// 1023 bytes; the rest is dropped.
class ElementText {
  public:
    static constexpr std::size_t kMaxBytes = 1023;
    void clear() { m_text.clear(); }
    void append(std::string_view text) {
        if (m_text.size() < kMaxBytes)
            m_text.append(text.substr(0, kMaxBytes - m_text.size()));
    }
    std::string_view view() const { return m_text; }

  private:
    std::string m_text;
};

// "While reading %s:\n\n%s at line %d\n"
std::string readErrorMessage(std::string_view path, std::string_view error, long line);

} // namespace palavrine
