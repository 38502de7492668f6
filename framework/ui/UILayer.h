#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Canvas;
class Node;
struct EnumInfo;
}  // namespace engine

namespace Orlenta {

// The UI layers, back to front. A value is also the base drawing order of
// its layer: the views of a layer get orders layer+10, layer+20, ...
enum class UILayer : int32_t {
    SceneLayer = 1000,  // world-space canvas, drawn by the scene's main camera
    BackgroundLayer = 2000,
    NormalLayer = 3000,
    InfoLayer = 4000,
    TopLayer = 5000,
    TipLayer = 6000,
    BlackMask = 7000,
};
const engine::EnumInfo& EnumInfoOf(UILayer);

// Every layer, in the order they are built (ascending value).
inline constexpr std::array<UILayer, 7> kAllUILayers{
    UILayer::SceneLayer, UILayer::BackgroundLayer, UILayer::NormalLayer, UILayer::InfoLayer,
    UILayer::TopLayer,   UILayer::TipLayer,        UILayer::BlackMask};

// The enumerator's name ("NormalLayer"); the number for a value without one.
std::string UILayerName(UILayer layer);

// Which prop counters a view's top bar shows; None: the view has no top bar.
enum class ETopType : int32_t {
    None = 0,
    Coin = 1,
    Dimamond = 2,
    Energy = 4,
};
const engine::EnumInfo& EnumInfoOf(ETopType);
constexpr ETopType operator|(ETopType a, ETopType b) {
    return static_cast<ETopType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasTopFlag(ETopType value, ETopType flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}

// Scene-object layers the UI uses.
struct Layer {
    static constexpr int32_t Default = 0;
    static constexpr int32_t UI = 5;
};

// The canvas of one layer: a node named after the layer under `parent`,
// stretched over it, on scene-object layer 0 (is3D) or 5, with a canvas of
// its own sorting order (the layer value) in world space (is3D) or filling
// `camera`'s view, with the reference resolution width x height matched by
// its height, taking touches.
engine::Canvas* CreateLayerCanvas(UILayer layer, bool is3D, engine::Node* parent, engine::Camera* camera,
                                  int32_t width, int32_t height);

// The window mask of a layer: a node "WindowMask" under `parent` on
// scene-object layer `goLayer`, stretched over it, with a canvas of sorting
// order `layer` that starts disabled (neither drawn nor touchable), a
// full-size image of `maskColor` and a button over that image without a
// visual transition.
engine::Canvas* CreateWindowMask(UILayer layer, engine::Node* parent, int32_t goLayer,
                                 engine::Color maskColor);

}  // namespace Orlenta
