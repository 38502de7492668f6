/*
 * Places each rectangle, padding included, in a cell on one of several square pages, opening
 * another page only when no open one has room. Pack checks every size first, then takes the
 * rectangles from large to small, asks each open page's Find for its tightest spot and commits the
 * best one with Place. Place must follow the chosen Find, because it cuts the spot out of the free
 * list that later searches read.
 */
#include "engine/assets/AtlasPacker.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace engine {
namespace {

struct Rect {
    int x, y, w, h;
    // True for an equal rectangle too, which is why the pruning in Place needs a tie-break.
    bool Contains(const Rect& o) const {
        return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h;
    }
};

// One page: its free rectangles (MaxRects).
struct Page {
    // These may overlap: each is a largest empty area, so a spot taken from one must be cut out of
    // the others as well.
    std::vector<Rect> free;
    int usedW = 0, usedH = 0;

    explicit Page(int size) { free.push_back({0, 0, size, size}); }

    // Best short side fit; false when nothing fits.
    bool Find(int w, int h, Rect& out, int& score1, int& score2) const {
        bool found = false;
        // A 10x20 cell in a 12x50 hole leaves 2 and 30; in a 15x25 hole it leaves 5 and 5. The
        // first hole wins, since the smaller leftover is compared first and the larger one only
        // breaks ties. The scores are read only once something is found, so callers need not
        // prepare them.
        for (const Rect& f : free) {
            if (f.w < w || f.h < h) continue;
            const int leftW = f.w - w, leftH = f.h - h;
            const int s1 = std::min(leftW, leftH), s2 = std::max(leftW, leftH);
            if (!found || s1 < score1 || (s1 == score1 && s2 < score2)) {
                out = {f.x, f.y, w, h};
                score1 = s1;
                score2 = s2;
                found = true;
            }
        }
        return found;
    }

    void Place(const Rect& r) {
        std::vector<Rect> next;
        next.reserve(free.size() + 4);
        for (const Rect& f : free) {
            // Rectangles that merely share an edge with r don't overlap it and stay whole.
            if (r.x >= f.x + f.w || r.x + r.w <= f.x || r.y >= f.y + f.h || r.y + r.h <= f.y) {
                next.push_back(f);
                continue;
            }
            // Up to four strips remain around r, each running the full height or width of f. A
            // 20x10 cell at the corner of a 64 page leaves 44x64 on the right and 64x54 below,
            // which share their lower right part.
            if (r.x > f.x) next.push_back({f.x, f.y, r.x - f.x, f.h});
            if (r.x + r.w < f.x + f.w) next.push_back({r.x + r.w, f.y, f.x + f.w - (r.x + r.w), f.h});
            if (r.y > f.y) next.push_back({f.x, f.y, f.w, r.y - f.y});
            if (r.y + r.h < f.y + f.h) next.push_back({f.x, r.y + r.h, f.w, f.y + f.h - (r.y + r.h)});
        }
        // Drop free rectangles contained in others.
        std::vector<Rect> pruned;
        pruned.reserve(next.size());
        for (size_t i = 0; i < next.size(); ++i) {
            bool contained = false;
            for (size_t j = 0; j < next.size() && !contained; ++j) {
                if (i == j) continue;
                // Of two equal rectangles only the earlier is kept; without the index test each
                // would remove the other and the space would be lost.
                if (next[j].Contains(next[i]) && (!next[i].Contains(next[j]) || j < i)) contained = true;
            }
            if (!contained) pruned.push_back(next[i]);
        }
        free = std::move(pruned);
        usedW = std::max(usedW, r.x + r.w);
        usedH = std::max(usedH, r.y + r.h);
    }
};

}  // namespace

std::optional<AtlasPacker::Result> AtlasPacker::Pack(const std::vector<Size>& sizes, int maxPageSize,
                                                     int padding, std::string* error) {
    Result result;
    result.placements.resize(sizes.size());
    padding = std::max(0, padding);
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    for (size_t i = 0; i < sizes.size(); ++i) {
        const Size& s = sizes[i];
        if (s.w <= 0 || s.h <= 0) {
            if (error) *error = "rectangle " + std::to_string(i) + " has no area";
            return std::nullopt;
        }
        // Refusing oversized cells here guarantees that a fresh page can hold any cell in the loop
        // below.
        if (s.w + 2 * padding > maxPageSize || s.h + 2 * padding > maxPageSize) {
            if (error)
                *error = "rectangle " + std::to_string(i) + " (" + std::to_string(s.w) + "x" +
                         std::to_string(s.h) + ") does not fit a page of " + std::to_string(maxPageSize);
            return std::nullopt;
        }
    }
    // A 30x10 goes before a 20x20 because its longest side is larger; a 30x20 goes before a 30x10
    // by area. Full ties keep input order, so the same input gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int ma = std::max(sizes[a].w, sizes[a].h), mb = std::max(sizes[b].w, sizes[b].h);
        if (ma != mb) return ma > mb;
        return sizes[a].w * sizes[a].h > sizes[b].w * sizes[b].h;
    });
    std::vector<Page> pages;
    for (size_t idx : order) {
        const int w = sizes[idx].w + 2 * padding, h = sizes[idx].h + 2 * padding;
        int bestPage = -1, best1 = INT_MAX, best2 = INT_MAX;
        Rect bestRect{};
        for (size_t p = 0; p < pages.size(); ++p) {
            Rect r{};
            int s1 = 0, s2 = 0;
            // Strict comparisons leave a tie with the earlier page.
            if (pages[p].Find(w, h, r, s1, s2) && (s1 < best1 || (s1 == best1 && s2 < best2))) {
                bestPage = static_cast<int>(p);
                best1 = s1;
                best2 = s2;
                bestRect = r;
            }
        }
        if (bestPage < 0) {
            pages.emplace_back(maxPageSize);
            bestPage = static_cast<int>(pages.size() - 1);
            int s1 = 0, s2 = 0;
            pages.back().Find(w, h, bestRect, s1, s2);
        }
        pages[bestPage].Place(bestRect);
        // Stored under the input index, not the sorted one, and moved past the padding: an 8x8
        // with padding 2 in the cell at 0,0 is placed at 2,2, while the page extent counts the
        // whole 12x12 cell.
        result.placements[idx] = {bestPage, bestRect.x + padding, bestRect.y + padding};
    }
    for (const Page& p : pages) result.pages.push_back({p.usedW, p.usedH});
    return result;
}

}  // namespace engine
