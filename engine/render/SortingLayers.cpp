#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetPaths.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

std::vector<std::string> BuiltIn() {
    return {"Default", "Background", "CustomerEnter", "CustomerLeave", "Kitchen", "Equipment", "Food",
            "Drag",    "UI"};
}

struct State {
    std::vector<std::string> names = BuiltIn();
    uint64_t version = 1;
    bool loadTried = false;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

const std::vector<std::string>& SortingLayers::Names() {
    return S().names;
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = S().names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == "Default") return static_cast<int>(i);
    return 0;
}

bool SortingLayers::Contains(std::string_view name) {
    const auto& names = S().names;
    return std::find(names.begin(), names.end(), name) != names.end();
}

uint64_t SortingLayers::Version() {
    return S().version;
}

bool SortingLayers::LoadJson(std::string_view text) {
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array()) {
        Log::Error("SortingLayers: expected {\"layers\": [names]}");
        return false;
    }
    std::vector<std::string> names;
    for (const auto& v : doc["layers"]) {
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
            Log::Error("SortingLayers: every layer must be a non-empty string");
            return false;
        }
        const auto& n = v.get_ref<const std::string&>();
        if (std::find(names.begin(), names.end(), n) != names.end()) {
            Log::Error("SortingLayers: layer '" + n + "' is listed twice");
            return false;
        }
        names.push_back(n);
    }
    if (names.empty()) {
        Log::Error("SortingLayers: the list is empty");
        return false;
    }
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    S().names = std::move(names);
    ++S().version;
    return true;
}

bool SortingLayers::LoadAsset() {
    S().loadTried = true;
    auto text = AssetPaths::ReadText(kAssetAddress);
    if (!text) {
        Log::Warning(std::string("SortingLayers: cannot read ") + std::string(kAssetAddress) +
                     "; using the built-in list");
        return false;
    }
    return LoadJson(*text);
}

void SortingLayers::EnsureLoaded() {
    if (!S().loadTried) LoadAsset();
}

void SortingLayers::ResetToBuiltIn() {
    S().names = BuiltIn();
    ++S().version;
}

}  // namespace engine
