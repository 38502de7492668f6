/*
 * Hands the registry passed in by the caller the component classes listed below, with one Add call
 * each, and keeps no state of its own. The class headers are included because Add is a template
 * instantiated with the concrete type. Another component needs both its include and its Add line
 * here.
 */
#include "engine/ui/UITypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TemplateCellSource.h"
#include "engine/ui/Widgets.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& r) {
    r.Add<RectTransform>();
    r.Add<Canvas>();
    r.Add<CanvasGroup>();
    r.Add<RectMask>();
    r.Add<Image>();
    r.Add<HoleMask>();
    r.Add<RawImage>();
    r.Add<Label>();
    r.Add<Button>();
    r.Add<Toggle>();
    r.Add<ToggleGroup>();
    r.Add<Slider>();
    r.Add<Scrollbar>();
    r.Add<ScrollView>();
    r.Add<RecyclingList>();
    r.Add<InputField>();
    r.Add<LayoutElement>();
    r.Add<HorizontalLayoutGroup>();
    r.Add<VerticalLayoutGroup>();
    r.Add<ContentSizeFitter>();
    r.Add<TemplateCellSource>();
}

}  // namespace engine
