#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// One pixel, straight (not premultiplied) alpha, bytes in R, G, B, A order.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

// An image whose RGBA pixels always stay on the CPU side (tests and headless
// runs read them back), with a drawable SDL texture made lazily for each SDL
// renderer that asks for one. Rows run from the top of the image down.
// Main thread only.
class Texture {
public:
    // A transparent image; none for a non-positive or too large size.
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // Takes `rgba` (width * height * 4 bytes, rows top down); none when the
    // size does not match.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba,
                                               std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }

    // The pixel at column x, row y from the top; transparent outside the image.
    Rgba8 PixelAt(int x, int y) const;
    // width * height * 4 bytes, rows top down, 4 * width bytes per row.
    const uint8_t* Pixels() const { return _pixels.data(); }
    // Writable pixels: call MarkChanged() after writing so drawn copies update.
    uint8_t* MutablePixels() { return _pixels.data(); }
    void MarkChanged() { _version = NextContentStamp(); }
    // What an SDL texture made by NativeFor shows, as a number unique over
    // every texture's pixels of the run (each change gets a new one): two
    // draws with the same stamp show the same pixels. 0: not one of ours.
    static uint64_t StampOf(SDL_Texture* native);
    // Copies a block of rows (w * 4 bytes each, `stride` bytes apart) to (x, y).
    void Blit(int x, int y, int w, int h, const uint8_t* rgba, int stride);

    // The SDL texture of this image for `renderer`, made or refreshed on
    // demand; null when it cannot be made.
    SDL_Texture* NativeFor(SDL_Renderer* renderer);
    // Frees the SDL textures (they are made again when next asked for).
    void ReleaseNative();

    // Must be called before an SDL renderer is destroyed, or after its device
    // was reset: every texture forgets what it made for that renderer.
    static void ForgetRenderer(SDL_Renderer* renderer);
    // Live textures and the bytes of their CPU pixels.
    static size_t LiveCount();
    static size_t LiveBytes();

private:
    Texture(int width, int height, std::vector<uint8_t> rgba, std::string name);
    static uint64_t NextContentStamp();
    struct Native {
        SDL_Renderer* renderer = nullptr;
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    int _width = 0;
    int _height = 0;
    std::string _name;
    std::vector<uint8_t> _pixels;
    uint64_t _version = NextContentStamp();
    std::vector<Native> _natives;
    // Every live texture, in a list whose head is a plain pointer, so textures
    // released during static destruction (caches of singletons) still unlink safely.
    Texture* _prevLive = nullptr;
    Texture* _nextLive = nullptr;
};

}  // namespace engine
