#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FieldVisitor;

// The sorting layers' asset: {"layers": [names...]}, at least one name, no
// name empty or twice.
struct SortingLayerList {
    std::vector<std::string> layers;
    void Describe(FieldVisitor& v);
    bool Validate(std::string& error) const;
};

// The ordered list of sorting layers: a renderer on a later layer draws over
// one on an earlier layer, whatever their orders in layer. The list is data
// ("Assets/GameRes/Configs/SortingLayers.asset", {"layers": [names...]});
// until it is loaded the built-in list below is used. Main thread only.
class SortingLayers {
public:
    static constexpr std::string_view kAssetAddress = "Assets/GameRes/Configs/SortingLayers.asset";

    // The layers in drawing order.
    static const std::vector<std::string>& Names();
    // The position of a layer in the list; the position of "Default" (or 0)
    // for a name that is not in it.
    static int IndexOf(std::string_view name);
    static bool Contains(std::string_view name);
    // Bumped whenever the list changes, so cached indices can be refreshed.
    static uint64_t Version();

    // Replaces the list with the one in a JSON document. On a malformed
    // document, an empty list or a repeated name the list is kept, the error
    // is logged and false returned. "Default" is added first when missing.
    [[nodiscard]] static bool LoadJson(std::string_view json);
    // Loads the asset (kAssetAddress); false (logged) when it cannot be read.
    [[nodiscard]] static bool LoadAsset();
    // Loads the asset once per process; later calls do nothing.
    static void EnsureLoaded();
    // Back to the built-in list.
    static void ResetToBuiltIn();
};

}  // namespace engine
