/*
 * Fills the given registry with the framework's components, one Add call for each type. GameBoot
 * is spelled out here, with its name and a lambda that hands its fields to the visitor; the other
 * types are added by type alone, so their names and fields have to come from elsewhere. No
 * component is created on this path.
 */
#include "framework/FrameworkRegistration.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/GameBoot.h"
#include "framework/SoundManager.h"
#include "framework/ui/ClampedContentSizeFitter.h"
#include "framework/ui/ClickEffect.h"
#include "framework/ui/LoopScrollItem.h"
#include "framework/ui/LoopScrollList.h"
#include "framework/ui/SwitchItem.h"
#include "framework/ui/UIBackMask.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UICameraAutoStack.h"
#include "framework/ui/UIFontLocalize.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIScrollItem.h"
#include "framework/ui/UIScrollView.h"
#include "framework/ui/UITextBoxAutoSize.h"
#include "framework/ui/UITextLink.h"
#include "framework/ui/UITextLocalize.h"
#include "framework/ui/UIToggle.h"
#include "framework/ui/UITypeText.h"
#include "framework/ui/UIView.h"
#include "framework/ui/UIViewAnimation.h"
#include "framework/ui/UIViewSamples.h"

namespace Orlenta {

void RegisterFrameworkTypes(engine::TypeRegistry& r) {
    // The strings are the keys a document uses for these fields, so renaming one cuts off
    // documents that carry the old key. GameBoot::OnCreate reads all four once; a value set after
    // that no longer reaches the frame rate or the logger.
    r.Add<GameBoot>("GameBoot", [](GameBoot& b, engine::FieldVisitor& v) {
        v.Field("Debug", b.Debug);
        v.Field("targetFrameRate", b.targetFrameRate);
        v.Field("logOutputFile", b.logOutputFile);
        v.Field("logLevel", b.logLevel);
    });
    r.Add<SoundManager>();
    // UI widgets, text widgets and scroll lists.
    r.Add<UIButton>();
    r.Add<UIToggle>();
    r.Add<ClickEffect>();
    r.Add<ClampedContentSizeFitter>();
    r.Add<SwitchItem>();
    r.Add<UITypeText>();
    r.Add<UITextLocalize>();
    r.Add<UIFontLocalize>();
    r.Add<UITextLink>();
    r.Add<UITextBoxAutoSize>();
    r.Add<UIBackMask>();
    r.Add<UICameraAutoStack>();
    r.Add<LoopScrollList>();
    r.Add<LoopScrollItem>();
    r.Add<UIScrollView>();
    r.Add<UIScrollItem>();
    // UI manager and views.
    r.Add<UIManager>();
    r.Add<UIView>();
    r.Add<UIViewAnimation>();
    r.Add<TestView>();
    r.Add<TestTopBar>();
}

}  // namespace Orlenta
