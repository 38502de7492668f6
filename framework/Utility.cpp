/*
 * Small stateless helpers for scene nodes and countdown text, which can be called in any order.
 * The node helpers return at once on a null node and otherwise change the node or its subtree in
 * place. The time helper derives all its parts from one rounded count, so they agree with each
 * other.
 */
#include "framework/Utility.h"

#include <cmath>
#include <cstdio>

#include "engine/render/SpriteRenderer.h"

namespace Orlenta {

void GameObjectExtensions::SetParentEx(engine::Node* node, engine::Node* parent) {
    if (!node) return;
    node->SetParent(parent, false);
    // Local values are relative to the parent, so they are written once the new parent is in
    // place.
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalRotation(0);
    node->SetLocalScale({1, 1, 1});
}

void GameObjectExtensions::SetLayerRecursively(engine::Node* node, int layer) {
    if (!node) return;
    node->Walk([layer](engine::Node* n) { n->SetLayer(layer); }, true);
}

void CommonUtility::SetLayer(engine::Node* go, const std::string& layerName, int order,
                             bool includeInactive) {
    if (!go) return;
    std::vector<engine::SpriteRenderer*> renderers;
    go->GetComponentsInChildren<engine::SpriteRenderer>(renderers, includeInactive);
    for (size_t i = 0; i < renderers.size(); ++i) {
        // With an order of 10, three renderers get 10, 11 and 12, so a later one draws above an
        // earlier one.
        renderers[i]->sortingLayerName = layerName;
        renderers[i]->sortingOrder = order + static_cast<int>(i);
    }
}

std::string DateUtility::GetTimeString(float seconds) {
    // The span rounded to whole milliseconds, then split into its parts.
    // A countdown never shows a negative time.
    const long long totalMs = seconds > 0 ? std::llround(static_cast<double>(seconds) * 1000.0) : 0;
    // Rounding comes before the split: 59.9996 s becomes 60000 ms and reads 01:00, while 59.9 s
    // reads 00:59. 90061 s gives one of each part, 01:01:01:01.
    const long long totalSec = totalMs / 1000;
    const long long days = totalSec / 86400;
    const long long hours = (totalSec / 3600) % 24;
    const long long minutes = (totalSec / 60) % 60;
    const long long secs = totalSec % 60;
    std::string out;
    char buf[32];
    if (days > 0) {
        std::snprintf(buf, sizeof buf, "%02lld:", days);
        out += buf;
    }
    // Zero hours are kept once there are days: exactly one day reads 01:00:00:00, where 01:00:00
    // would look like one hour.
    if (hours > 0 || days > 0) {
        std::snprintf(buf, sizeof buf, "%02lld:", hours);
        out += buf;
    }
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", minutes, secs);
    out += buf;
    return out;
}

}  // namespace Orlenta
