/*
 * Turns typed rank and speaker-point text into numbers with the scanners from number_scan.
 */
#include "results/result_fields.h"

#include "store/number_scan.h"

namespace palavrine {

namespace {

constexpr int32_t kNoRank = 4;

} // namespace

int32_t parseRankField(std::string_view text) {
    std::size_t pos = 0;
    int32_t rank = 0;
    if (!scanInt32(text, pos, rank))
        return kNoRank;
    // "2 " gives 2, while "2x" gives 4, because trailing text other than blanks rejects the whole
    // field.
    for (; pos < text.size(); ++pos)
        if (!isBlank(text[pos]))
            return kNoRank;
    return rank;
}

int32_t parseSpeakerPoints(std::string_view text) {
    return leadingInt32(text);
}

} // namespace palavrine
