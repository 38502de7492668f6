/*
 * Builds the canvases the UI layers draw on and supplies the name tables of UILayer and ETopType.
 * A layer's value gives both its node name, through the table, and its canvas sorting order, so
 * the number decides what lies in front. Layer canvases and window masks both start as a node
 * stretched over a parent and then get their components; the caller receives the canvas, or null
 * when the node could not be made.
 */
#include "framework/ui/UILayer.h"

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

namespace Orlenta {

// The argument is unnamed because only its type matters: it picks the overload. The tables are
// static, so the returned reference stays valid after the call.
const engine::EnumInfo& EnumInfoOf(UILayer) {
    static constexpr engine::EnumEntry names[] = {
        {"SceneLayer", 1000}, {"BackgroundLayer", 2000}, {"NormalLayer", 3000}, {"InfoLayer", 4000},
        {"TopLayer", 5000},   {"TipLayer", 6000},        {"BlackMask", 7000}};
    static constexpr engine::EnumInfo info{names};
    return info;
}

const engine::EnumInfo& EnumInfoOf(ETopType) {
    static constexpr engine::EnumEntry names[] = {{"None", 0}, {"Coin", 1}, {"Dimamond", 2}, {"Energy", 4}};
    static constexpr engine::EnumInfo info{names, true};
    return info;
}

std::string UILayerName(UILayer layer) {
    // 3000 gives "NormalLayer"; 3010, a view's order inside that layer, has no entry and gives
    // "3010".
    if (auto name = EnumInfoOf(layer).NameOf(static_cast<int32_t>(layer))) return *name;
    return std::to_string(static_cast<int32_t>(layer));
}

namespace {

// Local position zero, no rotation, scale one, stretched over the parent.
engine::RectTransform* StretchUnder(engine::Node* node, engine::Node* parent) {
    node->SetParent(parent, false);
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalRotation(0);
    node->SetLocalScale({1, 1, 1});
    engine::RectTransform* rect = engine::EnsureRect(node);
    // Anchors at opposite corners with a zero size delta make the rectangle equal the parent's and
    // follow its later resizes.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

}  // namespace

engine::Canvas* CreateLayerCanvas(UILayer layer, bool is3D, engine::Node* parent, engine::Camera* camera,
                                  int32_t width, int32_t height) {
    engine::Node* node = engine::Node::Create(UILayerName(layer), parent);
    if (!node) return nullptr;
    StretchUnder(node, parent);
    // The scene layer is left to the world camera and the others to the UI camera, whose culling
    // mask in UIManager holds layer 5 alone.
    node->SetLayer(is3D ? Layer::Default : Layer::UI);
    auto* canvas = node->AddComponent<engine::Canvas>();
    canvas->mode = is3D ? engine::CanvasMode::World : engine::CanvasMode::ScreenCamera;
    canvas->overrideSorting = true;
    canvas->sortingOrder = static_cast<int>(layer);
    canvas->camera = camera;
    canvas->referenceResolution = {static_cast<float>(width), static_cast<float>(height)};
    canvas->matchWidthOrHeight = 1;
    canvas->receivesPointer = true;
    return canvas;
}

engine::Canvas* CreateWindowMask(UILayer layer, engine::Node* parent, int32_t goLayer,
                                 engine::Color maskColor) {
    engine::Node* node = engine::Node::Create("WindowMask", parent);
    if (!node) return nullptr;
    node->SetLayer(goLayer);
    StretchUnder(node, parent);
    auto* canvas = node->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = static_cast<int>(layer);
    canvas->receivesPointer = true;
    canvas->SetEnabled(false);
    auto* image = node->AddComponent<engine::Image>();
    image->color = maskColor;
    image->raycastTarget = true;
    auto* button = node->AddComponent<engine::Button>();
    button->SetInteractable(true);
    button->targetGraphic = image;
    // Without a transition the image keeps maskColor while the button is pressed.
    button->transition = engine::SelectableTransition::None;
    return canvas;
}

}  // namespace Orlenta
