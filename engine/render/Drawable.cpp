#include "engine/render/Drawable.h"

#include "engine/platform/Log.h"
#include "engine/render/SortingLayers.h"

namespace engine {

int Drawable::SortingLayerIndex() const {
    const uint64_t version = SortingLayers::Version();
    if (version != _cachedLayerVersion || sortingLayerName != _cachedLayerName) {
        _cachedLayerName = sortingLayerName;
        _cachedLayerVersion = version;
        _cachedLayerIndex = SortingLayers::IndexOf(sortingLayerName);
        if (!SortingLayers::Contains(sortingLayerName))
            Log::Warning("Unknown sorting layer '" + sortingLayerName + "'; drawn on Default");
    }
    return _cachedLayerIndex;
}

}  // namespace engine
