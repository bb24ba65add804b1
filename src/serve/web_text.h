#pragma once

// Text as the served pages and the JSON need it.

#include <string>
#include <string_view>

namespace palavrine {

// A JSON string literal, quotes included. Bytes that are not UTF-8 (a name cut in the middle of a
// character by a damaged file) become U+FFFD, so the document always parses.
std::string jsonString(std::string_view utf8);

// One segment of a URL path with every byte outside the unreserved set percent-encoded ("Round 3 - main"
// becomes "Round%203%20-%20main").
std::string urlSegment(std::string_view segment);

// `text` compressed as a gzip stream, for clients that accept it; empty if compression failed.
std::string gzipped(std::string_view text);

// Whether an Accept-Encoding header value admits gzip (named, and not with q=0).
bool acceptsGzip(std::string_view acceptEncoding);

// Whether `text` contains `wanted`, ignoring the case of ASCII letters; an empty `wanted` is contained.
bool containsIgnoringCase(std::string_view text, std::string_view wanted);

} // namespace palavrine
