#pragma once
#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ELanguage.h"
#include "framework/ui/UISubView.h"
#include "framework/ui/UIView.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// One language of the language list, its name written in its own font.
class ComLanguageItem : public Orlenta::UISubView {
public:
    engine::Ref<engine::Label> _txtName;
    engine::Ref<engine::Label> _txtNameSelected;
    engine::Ref<engine::Node> _selectBg;
    engine::Ref<engine::Image> _icon;
    // Tapping the item selects it in its window.
    engine::Ref<engine::Button> _button;
    Orlenta::ELanguage _curLanguage = Orlenta::ELanguage::en;
    // The item's place in the list.
    int32_t index = 0;

    void UpdateData(Orlenta::ELanguage language);
    // Marks the item when `selected` is its own index; then the language becomes the player's.
    void OnSelect(int32_t selected);
    void Describe(engine::FieldVisitor& v);
};

// The list of the six languages; choosing one switches the game's language.
class LanguageWindow : public Orlenta::UIView {
public:
    engine::Ref<engine::Button> _btnClose;
    // The list's items, one per language in enumeration order.
    std::vector<engine::Ref<ComLanguageItem>> _listLanguage;

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnClose() override;
    void CloseSelf() override;

    // Selects the item at `index` in every item of the list.
    void Select(int32_t index);
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
