/*
 * Loads sprites, atlases, font sets and textures by address for UI components, blocking until each
 * load is done. An installed resolver takes over sprites or fonts entirely; otherwise a weak cache
 * is tried first and LoadNow goes to the asset system on a miss. All functions share one State,
 * reached through S().
 */
#include "engine/ui/UIAssets.h"

#include <map>

#include "engine/assets/AssetSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/text/FontSet.h"

namespace engine::UIAssets {

namespace {
struct State {
    SpriteResolver sprites;
    FontResolver fonts;
    // Weak pointers: the caches share an asset while someone else holds it but do not keep it
    // alive. Only defaultFonts is a strong reference.
    std::map<std::string, std::weak_ptr<SpriteAtlas>> atlases;
    std::map<std::string, std::weak_ptr<FontSet>> fontSets;
    std::map<std::string, std::weak_ptr<Texture>> textures;
    std::shared_ptr<FontSet> defaultFonts;
    bool defaultTried = false;
    FailureHook failed;
};
State& S() {
    // Built on first use, so a call made during static initialisation still finds it constructed.
    static State s;
    return s;
}

template <class T>
std::shared_ptr<T> LoadNow(const std::string& address) {
    auto op = AssetSystem::Get().Load(address);
    // Without an operation there is no error to report, so neither the log nor the hook is used.
    if (!op) return nullptr;
    op->WaitForCompletion();
    auto result = op->template ResultAs<T>();
    if (!result) {
        Log::Error("UI asset not loaded: " + address + (op->Error().empty() ? "" : " (" + op->Error() + ")"));
        // Runs a copy, so the hook may replace itself through SetFailureHook while it runs.
        if (FailureHook hook = S().failed) hook(address, op->Error());
    }
    return result;
}
}  // namespace

void SetSpriteResolver(SpriteResolver resolver) {
    S().sprites = std::move(resolver);
}

void SetFontResolver(FontResolver resolver) {
    S().fonts = std::move(resolver);
}

void SetFailureHook(FailureHook hook) {
    S().failed = std::move(hook);
}

std::shared_ptr<Sprite> LoadSprite(const std::string& atlasAddress, const std::string& spriteName) {
    if (atlasAddress.empty() || spriteName.empty()) return nullptr;
    if (S().sprites) return S().sprites(atlasAddress, spriteName);
    std::shared_ptr<SpriteAtlas> atlas = LoadAtlas(atlasAddress);
    if (!atlas) return nullptr;
    auto sprite = atlas->GetSprite(spriteName);
    if (!sprite) Log::Error("No sprite " + spriteName + " in " + atlasAddress);
    return sprite;
}

std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& atlasAddress) {
    if (atlasAddress.empty() || S().sprites) return nullptr;
    // A new address gets an empty entry, whose lock() gives null just as an expired one does; both
    // lead to a load.
    std::shared_ptr<SpriteAtlas> atlas = S().atlases[atlasAddress].lock();
    if (!atlas) {
        atlas = LoadNow<SpriteAtlas>(atlasAddress);
        if (atlas) S().atlases[atlasAddress] = atlas;
    }
    return atlas;
}

std::shared_ptr<FontSet> LoadFontSet(const std::string& address) {
    if (address.empty()) return nullptr;
    if (S().fonts) return S().fonts(address);
    std::shared_ptr<FontSet> f = S().fontSets[address].lock();
    if (!f) {
        f = LoadNow<FontSet>(address);
        // A failed load is not cached, so the next request tries again.
        if (f) S().fontSets[address] = f;
    }
    return f;
}

std::shared_ptr<Texture> LoadTexture(const std::string& address) {
    if (address.empty()) return nullptr;
    std::shared_ptr<Texture> t = S().textures[address].lock();
    if (!t) {
        t = LoadNow<Texture>(address);
        if (t) S().textures[address] = t;
    }
    return t;
}

std::shared_ptr<FontSet> DefaultFontSet() {
    State& s = S();
    // defaultTried limits the built-in address to one attempt, so a missing font does not cause a
    // blocking load on each call.
    if (!s.defaultFonts && !s.defaultTried) {
        s.defaultTried = true;
        s.defaultFonts = LoadFontSet(kDefaultFontAddress);
    }
    return s.defaultFonts;
}

void SetDefaultFontSet(std::shared_ptr<FontSet> fonts) {
    S().defaultFonts = std::move(fonts);
    // Counts as tried even for null, so setting null leaves labels without a default instead of
    // loading the built-in one.
    S().defaultTried = true;
}

}  // namespace engine::UIAssets
