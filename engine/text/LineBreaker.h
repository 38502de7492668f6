#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// Byte offsets (0 < offset < text.size()) where a line of the UTF-8 text may
// start: after spaces, and between Thai words as ICU's dictionary-based line
// break iterator finds them (Thai is written without spaces between words).
std::vector<size_t> FindLineBreaks(std::string_view text);

// Byte offsets (0 < offset < text.size()) between user-perceived characters
// (grapheme clusters), where a word too long for its line is cut.
std::vector<size_t> FindGraphemeBreaks(std::string_view text);

}  // namespace engine
