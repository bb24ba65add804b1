#pragma once

#include <string>
#include <string_view>

namespace palavrine {

// The non-empty fixed texts of a record (institutions, attributes) joined by `separator`.
template <typename Texts> std::string joinedTexts(const Texts& texts, std::string_view separator) {
    std::string result;
    for (const auto& text : texts) {
        if (text.empty())
            continue;
        if (!result.empty())
            result += separator;
        result += text.view();
    }
    return result;
}

} // namespace palavrine
