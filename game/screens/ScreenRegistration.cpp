/*
 * Makes the screens, their list cells and their small components known to the engine's type
 * registry, each under a text name equal to its class name. It is one plain run of Add calls on
 * the registry passed in, with no conditions and no state kept here.
 */
#include "game/screens/ScreenRegistration.h"

#include "engine/assets/TypeRegistry.h"
#include "game/screens/Aroundings.h"
#include "game/screens/ComPropCount.h"
#include "game/screens/ConfirmWindow.h"
#include "game/screens/FeedbackView.h"
#include "game/screens/GameCompleteView.h"
#include "game/screens/GameView.h"
#include "game/screens/GuideMask.h"
#include "game/screens/GuideView.h"
#include "game/screens/ImagePickerWindow.h"
#include "game/screens/LanguageWindow.h"
#include "game/screens/MainView.h"
#include "game/screens/NoDrawingRaycast.h"
#include "game/screens/ManageView.h"
#include "game/screens/SettingView.h"
#include "game/screens/StartView.h"
#include "game/screens/TaskView.h"
#include "game/screens/UITopBar.h"
#include "game/screens/UpgradeWindow.h"
#include "game/screens/WelcomeBackView.h"

namespace Chaatara::Game {

// The template argument gives the type and the string gives its name, and nothing ties the two
// together: renaming a class leaves the string as it was. A new component needs its header
// included above and a line of its own here.
void RegisterScreenTypes(engine::TypeRegistry& r) {
    r.Add<ComCoinCount>("ComCoinCount");
    r.Add<ComDiamondCount>("ComDiamondCount");
    r.Add<ComEnergyCount>("ComEnergyCount");
    r.Add<ComItemCount>("ComItemCount");
    r.Add<ComPropFlyEffect>("ComPropFlyEffect");
    r.Add<UITopBar>("UITopBar");
    r.Add<MainView>("MainView");
    r.Add<SettingView>("SettingView");
    r.Add<LanguageWindow>("LanguageWindow");
    r.Add<ComLanguageItem>("ComLanguageItem");
    r.Add<TaskView>("TaskView");
    r.Add<ComTaskItem>("ComTaskItem");
    r.Add<ComAchievementItem>("ComAchievementItem");
    r.Add<ComWeeklyTaskBar>("ComWeeklyTaskBar");
    r.Add<ComAchievementBar>("ComAchievementBar");
    // Parts that live inside a screen are registered one by one as well; adding a screen does not
    // bring in its items.
    r.Add<AroundingsLevelPart>("AroundingsLevelPart");
    r.Add<AroundingsItem>("AroundingsItem");
    r.Add<AroundingsParent>("AroundingsParent");
    r.Add<ComLevelDescItem>("ComLevelDescItem");
    r.Add<ComLevelStar>("ComLevelStar");
    r.Add<UpgradeWindow>("UpgradeWindow");
    r.Add<StartView>("StartView");
    r.Add<ManageView>("ManageView");
    // The row cell of ManageView, registered separately from the view that lists it.
    r.Add<ManageItem>("ManageItem");
    r.Add<GameView>("GameView");
    r.Add<GameCompleteView>("GameCompleteView");
    r.Add<GuideMask>("GuideMask");
    r.Add<NoDrawingRaycast>("NoDrawingRaycast");
    r.Add<GuideView>("GuideView");
    r.Add<ConfirmWindow>("ConfirmWindow");
    r.Add<WelcomeBackView>("WelcomeBackView");
    r.Add<FeedbackView>("FeedbackView");
    r.Add<ComDocumentItem>("ComDocumentItem");
    r.Add<ImagePickerWindow>("ImagePickerWindow");
    r.Add<ComPictureItem>("ComPictureItem");
}

}  // namespace Chaatara::Game
