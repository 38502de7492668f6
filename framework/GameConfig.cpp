/*
 * Turns a parsed JSON configuration into a GameConfig, checking each field as it is read. The
 * version is required; labels, language and fonts are optional, but a wrong entry in them rejects
 * the whole configuration. The first problem ends the reading with a null result and a message, so
 * callers never see a half-filled object.
 */
#include "framework/GameConfig.h"

#include <fmt/format.h>

#include "engine/assets/AssetPaths.h"

namespace Orlenta {
namespace {

// The error pointer may be null when the caller doesn't want the text.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Accepts a name or its number, so "hi" and 1 mean the same language. On failure out keeps its
// value.
bool ReadLanguage(const nlohmann::json& j, ELanguage& out) {
    if (j.is_string()) {
        auto l = LanguageFromName(j.get<std::string>());
        if (!l) return false;
        out = *l;
        return true;
    }
    if (j.is_number_integer() && IsValidLanguage(j.get<int32_t>())) {
        out = static_cast<ELanguage>(j.get<int32_t>());
        return true;
    }
    return false;
}

// A missing field, a string or a fraction such as 1.5 fails and leaves out unchanged.
bool ReadInt(const nlohmann::json& obj, const char* field, int32_t& out) {
    auto it = obj.find(field);
    if (it == obj.end() || !it->is_number_integer()) return false;
    out = it->get<int32_t>();
    return true;
}

}  // namespace

std::string GameVersion::ToString() const {
    return fmt::format("{0}.{1}.{2}", main, sub, modify);
}

std::shared_ptr<GameConfig> GameConfig::FromConfig(const engine::ConfigAsset& asset, std::string* error) {
    const nlohmann::json& d = asset.data;
    auto config = std::make_shared<GameConfig>();
    const auto version = d.find("version");
    // A root that isn't an object also fails here, because find then returns end().
    if (version == d.end() || !version->is_object() || !ReadInt(*version, "main", config->version.main) ||
        !ReadInt(*version, "sub", config->version.sub) ||
        !ReadInt(*version, "modify", config->version.modify)) {
        Fail(error, "\"version\" must be {\"main\":n,\"sub\":n,\"modify\":n}");
        return nullptr;
    }
    if (auto labels = d.find("preloadLabels"); labels != d.end()) {
        if (!labels->is_array()) {
            Fail(error, "\"preloadLabels\" must be a list of labels");
            return nullptr;
        }
        for (const auto& l : *labels) {
            if (!l.is_string() || l.get<std::string>().empty()) {
                Fail(error, "\"preloadLabels\" must be a list of labels");
                return nullptr;
            }
            config->preloadLabels.push_back(l.get<std::string>());
        }
    }
    // Without this field the config keeps its default language; a field that is present but
    // unreadable, null included, is an error.
    if (auto language = d.find("language");
        language != d.end() && !ReadLanguage(*language, config->language)) {
        Fail(error, "\"language\" must be one of en, hi, ms, th, tl, vi");
        return nullptr;
    }
    if (auto fonts = d.find("fonts"); fonts != d.end()) {
        if (!fonts->is_array()) {
            Fail(error, "\"fonts\" must be a list");
            return nullptr;
        }
        // The index goes into the messages and counts from 0. Entries keep their document order,
        // and two for the same language are both kept.
        for (size_t i = 0; i < fonts->size(); ++i) {
            const auto& f = (*fonts)[i];
            LocalFont font;
            const auto language = f.is_object() ? f.find("language") : f.end();
            if (!f.is_object() || language == f.end() || !ReadLanguage(*language, font.language)) {
                Fail(error,
                     "font " + std::to_string(i) + ": \"language\" must be one of en, hi, ms, th, tl, vi");
                return nullptr;
            }
            // Only the form of the address is checked; the font itself isn't loaded here.
            const auto path = f.find("fontAsset");
            if (path == f.end() || !path->is_string() ||
                !engine::AssetPaths::IsSafeAddress(path->get<std::string>())) {
                Fail(error,
                     "font " + std::to_string(i) + ": \"fontAsset\" must be the address of a font set");
                return nullptr;
            }
            font.fontAssetPath = path->get<std::string>();
            config->fonts.push_back(std::move(font));
        }
    }
    return config;
}

}  // namespace Orlenta
