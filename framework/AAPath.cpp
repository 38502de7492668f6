/*
 * Builds asset addresses from names and checks them before use. The public helpers differ only in
 * prefix, extension and whether folders are allowed; all go through MakeAddress, so callers must
 * handle an empty result.
 */
#include "framework/AAPath.h"

#include "engine/assets/AssetPaths.h"
#include "framework/GameLogger.h"

namespace Orlenta {

std::optional<std::string> AAPathPrefix::MakeAddress(std::string_view prefix, std::string_view name,
                                                     std::string_view extension, bool allowFolders) {
    std::string address;
    address.reserve(prefix.size() + name.size() + extension.size());
    // Joined before any check so that the error line can show the whole address.
    address.append(prefix).append(name).append(extension);
    bool safe = !name.empty();
    if (safe && allowFolders) {
        // Each part between slashes must pass on its own: "Drink/Tea" is checked as "Drink" and
        // then "Tea". A trailing slash leaves an empty last part, which is checked too.
        size_t start = 0;
        while (safe) {
            const size_t end = name.find('/', start);
            const std::string_view segment =
                name.substr(start, end == std::string_view::npos ? end : end - start);
            safe = engine::AssetPaths::IsSafeName(segment);
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    } else if (safe) {
        safe = engine::AssetPaths::IsSafeName(name);
    }
    // The name check doesn't cover the prefix and extension, so the joined address is checked as
    // well.
    if (safe) safe = engine::AssetPaths::IsSafeAddress(address);
    if (!safe) {
        GameLogger::LogError("资产加载失败 ---> 资产【" + address + "】不合法！");
        return std::nullopt;
    }
    return address;
}

std::optional<std::string> AAPathPrefix::UIAtlas(std::string_view atlasName) {
    // UIAtlasPrefix has no trailing slash, unlike FoodPrefix, so it is added here.
    return MakeAddress(UIAtlasPrefix + "/", atlasName, ".spriteatlas");
}

std::optional<std::string> AAPathPrefix::SceneAtlas(std::string_view atlasName) {
    return MakeAddress(SceneAtlasPrefix + "/", atlasName, ".spriteatlas");
}

std::optional<std::string> AAPathPrefix::FoodTemplate(std::string_view templatePath) {
    return MakeAddress(FoodPrefix, templatePath, ".prefab", true);
}

std::optional<std::string> AAPathPrefix::CustomerTemplate(std::string_view customerName) {
    return MakeAddress(CustomerPrefix, customerName, ".prefab");
}

std::optional<std::string> AAPathPrefix::Sound(std::string_view fileName) {
    // No extension is added; the file name must bring its own.
    return MakeAddress(SoundPrefix, fileName, "");
}

}  // namespace Orlenta
