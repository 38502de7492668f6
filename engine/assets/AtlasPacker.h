#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Packs rectangles into as few pages as fit (MaxRects, best short side fit,
// larger rectangles first). Each rectangle gets `padding` pixels of room on
// every side inside its cell, so sprites can be edge-extruded and never touch.
struct AtlasPacker {
    struct Size {
        int w = 0, h = 0;
    };
    struct Placement {
        int page = 0;
        int x = 0, y = 0;  // top-left of the rectangle itself (inside its padding)
    };
    struct Result {
        std::vector<Placement> placements;  // one per input, in input order
        std::vector<Size> pages;            // the used extent of each page
    };
    // None, with a reason, when a rectangle (with its padding) is larger than
    // a page or has no area.
    static std::optional<Result> Pack(const std::vector<Size>& sizes, int maxPageSize, int padding,
                                      std::string* error = nullptr);
};

}  // namespace engine
