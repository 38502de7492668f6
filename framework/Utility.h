#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/platform/Random.h"

namespace Orlenta {

class GameObjectExtensions {
public:
    // Puts `node` under `parent` with a zero local position, no rotation and
    // a scale of one.
    static void SetParentEx(engine::Node* node, engine::Node* parent);
    template <class T>
    static T* GetOrAddComponent(engine::Node* node) {
        if (!node) return nullptr;
        if (T* t = node->GetComponent<T>()) return t;
        return node->AddComponent<T>();
    }
    // The render layer of the node and all its descendants, inactive ones too.
    static void SetLayerRecursively(engine::Node* node, int layer);
};

class CommonUtility {
public:
    // Every sprite renderer under `go` (inactive ones only if asked), in
    // hierarchy order, gets `layerName` and `order` + its position (0, 1, 2…).
    static void SetLayer(engine::Node* go, const std::string& layerName, int order, bool includeInactive);
};

class DateUtility {
public:
    // "mm:ss", "hh:mm:ss" or "dd:hh:mm:ss"; fractions of a second dropped.
    static std::string GetTimeString(float seconds);
};

class ListExtension {
public:
    // Each position swaps with one drawn from the whole list (not
    // Fisher–Yates: the orders are not equally likely).
    template <class T>
    static void Shuffle(std::vector<T>* list) {
        if (!list) return;
        const int n = static_cast<int>(list->size());
        for (int i = 0; i < n; ++i) {
            const int j = engine::Random::Range(0, n);
            if (j != i) std::swap((*list)[i], (*list)[j]);
        }
    }
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(&list);
    }
};

}  // namespace Orlenta
