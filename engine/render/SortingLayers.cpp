/*
 * Keeps one process-wide, ordered list of layer names in which a name's index is its drawing
 * order. The list starts out built in and can be replaced as a whole by a JSON document, which is
 * parsed in full before the shared state is touched. Each replacement raises the version, so code
 * holding cached indices can tell that they are stale.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/assets/AssetPaths.h"
#include "engine/platform/Log.h"
#include "engine/reflect/FieldJson.h"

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

// Built on first call, so static initialisers elsewhere can use the list whatever order they run
// in.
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
    // With the layers Back, Default, Front, an unknown name gives 1. The final 0 is reached only
    // if the list has no "Default", which LoadJson prevents.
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

void SortingLayerList::Describe(FieldVisitor& v) {
    v.Required("layers", layers);
}

bool SortingLayerList::Validate(std::string& error) const {
    if (layers.empty()) return Fail(&error, "the list is empty");
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].empty()) return Fail(&error, "every layer must be a non-empty string");
        // Searches only the entries before i, so an entry never matches itself: in A, B, A the
        // check at i = 2 finds the A at 0.
        if (std::find(layers.begin(), layers.begin() + static_cast<std::ptrdiff_t>(i), layers[i]) !=
            layers.begin() + static_cast<std::ptrdiff_t>(i))
            return Fail(&error, "layer '" + layers[i] + "' is listed twice");
    }
    return true;
}

bool SortingLayers::LoadJson(std::string_view text) {
    std::string why;
    auto list = ParseRecord<SortingLayerList>(text, &why, false);
    if (!list) {
        Log::Error("SortingLayers: " + why);
        return false;
    }
    std::vector<std::string> names = std::move(list->layers);
    // Inserting at the front shifts the rest: Back, UI becomes Default, Back, UI, and Back moves
    // from index 0 to 1.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    S().names = std::move(names);
    ++S().version;
    return true;
}

bool SortingLayers::LoadAsset() {
    // Set before reading, so a missing file is not looked for again on each EnsureLoaded. A direct
    // call to LoadAsset still reads it afresh.
    S().loadTried = true;
    auto text = AssetPaths::ReadText(kAssetAddress);
    if (!text) {
        Log::Warning(std::string("SortingLayers: cannot read ") + std::string(kAssetAddress) +
                     "; using the built-in list");
        return false;
    }
    return LoadJson(*text);  // logged when it fails
}

void SortingLayers::EnsureLoaded() {
    // A failed load is logged and keeps the built-in list.
    if (!S().loadTried && !LoadAsset()) return;
}

// loadTried stays as it is, so once a load has been tried EnsureLoaded will not bring the asset's
// list back.
void SortingLayers::ResetToBuiltIn() {
    S().names = BuiltIn();
    ++S().version;
}

}  // namespace engine
