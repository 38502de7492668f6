#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One face of a font set: its regular and bold files. An empty bold path
// means the regular file is emboldened by the rasteriser.
struct FontFaceFiles {
    std::string regular;
    std::string bold;
    bool operator==(const FontFaceFiles&) const = default;
};

// A font set as data. The faces are in order of preference: a run of text is
// drawn with the first face that has all of its glyphs.
struct FontSetDescription {
    std::vector<FontFaceFiles> faces;
    bool operator==(const FontSetDescription&) const = default;
};

// Reads a ".fontset" document:
//   {"faces":[{"regular":"Assets/GameRes/Fonts/NotoSans-Regular.ttf",
//              "bold":"Assets/GameRes/Fonts/NotoSans-Bold.ttf"}, ...]}
// Relative paths are joined to assetRoot (absolute paths are kept). Returns
// none, with an error logged, when the document is not of that shape.
[[nodiscard]] std::optional<FontSetDescription> ParseFontSetDescription(std::string_view json,
                                                                        const std::string& assetRoot);

// An ordered list of faces, opened through SDL2_ttf at the pixel sizes asked
// for (one open font per face, size, weight and slant, kept until the set is
// destroyed). It also keeps the measurements of shaped runs, so a run that
// was measured once is not shaped again. Main thread only.
class FontSet {
public:
    // Every file is opened once to check it; on a failure the error is
    // logged and the result is null.
    static std::shared_ptr<FontSet> Create(FontSetDescription description);
    [[nodiscard]] static std::shared_ptr<FontSet> FromJson(std::string_view json,
                                                           const std::string& assetRoot);
    [[nodiscard]] static std::shared_ptr<FontSet> FromFile(const std::string& fontsetPath,
                                                           const std::string& assetRoot);

    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Unique for the life of the process (never reused), for cache keys.
    uint64_t Id() const { return _id; }
    const FontSetDescription& Description() const;
    int FaceCount() const;
    bool HasGlyph(int face, bool bold, char32_t codepoint) const;
    // Pixel metrics of a face at a size: ascent above the baseline, height of a line.
    int Ascent(int face, bool bold, int pixelSize) const;
    int LineHeight(int face, bool bold, int pixelSize) const;

    // Number of open SDL2_ttf fonts and of remembered run measurements.
    size_t OpenFontCount() const;
    size_t MeasuredRunCount() const;
    // Closes every open font and forgets the run measurements.
    void ReleaseCaches();

    struct Impl;  // engine/text internals
    Impl& Internals() const { return *_impl; }

private:
    explicit FontSet(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
    uint64_t _id;
};

}  // namespace engine
