/*
 * Hands out the one program-wide RandomSource, created on first call.
 */
#include "model/random_source.h"

namespace palavrine {

RandomSource& programRandomSource() {
    static RandomSource source;
    return source;
}

} // namespace palavrine
