/*
 * Holds RGBA images in CPU memory and hands out SDL copies of them, one per renderer, created on
 * request and uploaded again only when the image's version has moved on. Versions come from a
 * single counter shared by all textures, so a number also identifies particular content. Live
 * textures are chained through their own pointers, which lets a renderer that is going away have
 * its copies removed from every image. That has to happen before the renderer is destroyed, since
 * the copies belong to it.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Limits an image to 16384 * 16384 * 4 bytes, which is 1 GiB, and keeps int row sizes such as
// _width * 4 at 65536 or less.
constexpr int kMaxSide = 16384;

// Trivially destructible, so they outlive every texture.
Texture* g_liveHead = nullptr;
size_t g_liveCount = 0;
size_t g_liveBytes = 0;

}  // namespace

uint64_t Texture::NextContentStamp() {
    // Textures may be made on loading threads.
    static std::atomic<uint64_t> next{1};
    // Relaxed order is enough because only uniqueness matters. Counting from 1 leaves 0 free to
    // mean "never uploaded" in a new slot and "no stamp" in StampOf.
    return next.fetch_add(1, std::memory_order_relaxed);
}

uint64_t Texture::StampOf(SDL_Texture* native) {
    // Reads back the version that NativeFor attached after its last successful upload.
    return native ? reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(native)) : 0;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    std::vector<uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(px), std::move(name)));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba,
                                             std::string name) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    // Later reads and uploads trust this size, so a mismatch has to be refused here.
    if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return nullptr;
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(rgba), std::move(name)));
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : _width(width), _height(height), _name(std::move(name)), _pixels(std::move(rgba)) {
    _nextLive = g_liveHead;
    if (g_liveHead) g_liveHead->_prevLive = this;
    g_liveHead = this;
    ++g_liveCount;
    g_liveBytes += _pixels.size();
}

Texture::~Texture() {
    // Calls into SDL for each copy still held, so any renderer destroyed earlier must have gone
    // through ForgetRenderer.
    ReleaseNative();
    if (_prevLive)
        _prevLive->_nextLive = _nextLive;
    else
        g_liveHead = _nextLive;
    if (_nextLive) _nextLive->_prevLive = _prevLive;
    --g_liveCount;
    // Balances the constructor only while _pixels keeps its original size; code that resizes it
    // must adjust the total too.
    g_liveBytes -= _pixels.size();
}

Rgba8 Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    const uint8_t* p = _pixels.data() + (static_cast<size_t>(y) * _width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Texture::Blit(int x, int y, int w, int h, const uint8_t* rgba, int stride) {
    if (!rgba || w <= 0 || h <= 0) return;
    // Clip to the image.
    int sx = 0, sy = 0;
    // Cuts off what lies left of the image and skips the same number of source columns. With x =
    // -3 and w = 8, sx = 3, w = 5 and x = 0, so source columns 3 to 7 land in 0 to 4.
    if (x < 0) {
        sx = -x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        sy = -y;
        h += y;
        y = 0;
    }
    w = std::min(w, _width - x);
    h = std::min(h, _height - y);
    if (w <= 0 || h <= 0) return;
    for (int row = 0; row < h; ++row) {
        const uint8_t* src = rgba + static_cast<size_t>(sy + row) * stride + static_cast<size_t>(sx) * 4;
        uint8_t* dst = _pixels.data() + (static_cast<size_t>(y + row) * _width + x) * 4;
        // Overwrites all four channels, alpha included; nothing is blended.
        std::memcpy(dst, src, static_cast<size_t>(w) * 4);
    }
    // Reached only when pixels were copied, so a block wholly outside the image causes no new
    // upload.
    MarkChanged();
}

SDL_Texture* Texture::NativeFor(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    Native* slot = nullptr;
    for (auto& n : _natives)
        if (n.renderer == renderer) slot = &n;
    if (!slot) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _width, _height);
        if (!t) {
            Log::Error(std::string("SDL_CreateTexture failed for texture '") + _name +
                       "': " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Version 0 matches no real stamp, which forces the first upload below. The slot pointer
        // is taken after the push because growing the vector may move its elements.
        _natives.push_back({renderer, t, 0});
        slot = &_natives.back();
    }
    if (slot->version != _version) {
        if (SDL_UpdateTexture(slot->texture, nullptr, _pixels.data(), _width * 4) != 0) {
            Log::Error(std::string("SDL_UpdateTexture failed for texture '") + _name +
                       "': " + SDL_GetError());
            // The slot's version is left behind on purpose, so the next call tries the upload
            // again.
            return slot->texture;
        }
        slot->version = _version;
        SDL_SetTextureUserData(slot->texture, reinterpret_cast<void*>(static_cast<uintptr_t>(_version)));
    }
    return slot->texture;
}

void Texture::ReleaseNative() {
    for (auto& n : _natives)
        if (n.texture) SDL_DestroyTexture(n.texture);
    _natives.clear();
}

void Texture::ForgetRenderer(SDL_Renderer* renderer) {
    for (Texture* t = g_liveHead; t; t = t->_nextLive) {
        auto& v = t->_natives;
        for (auto& n : v)
            if (n.renderer == renderer && n.texture) SDL_DestroyTexture(n.texture);
        // The entries must go as well as the textures: a later renderer could be allocated at the
        // same address and would match a stale slot.
        std::erase_if(v, [renderer](const Native& n) { return n.renderer == renderer; });
    }
}

size_t Texture::LiveCount() {
    return g_liveCount;
}

size_t Texture::LiveBytes() {
    return g_liveBytes;
}

}  // namespace engine
