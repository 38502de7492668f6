#pragma once
#include <cstdint>

namespace engine {

// An 8-bit RGBA colour as written in rich-text tags (#RRGGBB, #RRGGBBAA).
struct TextColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const TextColor&) const = default;
    // 0xRRGGBBAA.
    static constexpr TextColor FromRgba(uint32_t rgba) {
        return {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
    }
};

enum class HAlign : uint8_t { Left, Center, Right, Justified };
enum class VAlign : uint8_t { Top, Middle, Bottom };

// How a text is styled and placed in its box. All lengths are pixels.
struct TextSettings {
    float fontSize = 36;  // pixels per em of the base style
    float scale = 1;      // multiplies fontSize and the absolute sizes of <size=...> tags
    TextColor color{};    // base colour; <color> tags override it per span
    bool bold = false;    // base style
    bool italic = false;  // base style (slanted by the rasteriser: the font sets have no italic faces)
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    bool wrap = true;       // wrap within the box width
    bool richText = true;   // parse tags; when false the text is shown as it is
    float lineSpacing = 1;  // multiplies each line's own height for the advance to the next line
    constexpr bool operator==(const TextSettings&) const = default;
};

// The writing systems the text layer tells apart. Common covers digits,
// spaces, punctuation and combining marks, which take the script of the text
// around them.
enum class Script : uint8_t { Common, Latin, Devanagari, Thai, Other };

// The ISO 15924 tag given to the shaper: "Latn", "Deva", "Thai"; "Zyyy" otherwise.
const char* ScriptTag(Script script);

}  // namespace engine
