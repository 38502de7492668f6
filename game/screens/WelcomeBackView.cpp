/*
 * Shows the income gathered offline in a window and has it paid when the player taps collect. The
 * amounts stay in the OfflineCollector singleton: the opener checks them, ShowTexts reads them on
 * opening and again on a language change, and OnCollect collects them before it closes the window.
 * The view keeps no copy of its own.
 */
#include "game/screens/WelcomeBackView.h"

#include <string>

#include "engine/assets/TypeRegistry.h"
#include "framework/LanguageUtility.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIManager.h"
#include "game/manage/ManageSupport.h"
#include "game/manage/OfflineIncome.h"
#include "game/screens/CountText.h"
#include "game/screens/ViewRefs.h"

namespace Chaatara::Game {

using Manage::OfflineCollector;

void WelcomeBackView::OpenIfCollected() {
    // With nothing pending, or before a UIManager exists, the call ends without collecting
    // anything.
    if (!OfflineCollector::Instance()->Pending().Any() || !Orlenta::UIManager::HasInstance()) return;
    Orlenta::UIManager::Instance()->Open(kName);
}

void WelcomeBackView::OnLoad() {
    UIView::OnLoad();
    Orlenta::OnClick(_btnCollect, this, [this] { OnCollect(); });
}

void WelcomeBackView::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    ShowTexts();
}

void WelcomeBackView::OnLanguageChange() {
    UIView::OnLanguageChange();
    ShowTexts();
}

void WelcomeBackView::ShowTexts() {
    using Orlenta::LanguageUtility;
    const Manage::OfflineIncome& income = OfflineCollector::Instance()->Pending();
    SetText(_txtCoins, "+" + FormatNumber(income.coins));
    SetText(_txtDiamonds, "+" + FormatNumber(income.diamonds));
    const ::GameData* save = Manage::SavedGameData();
    // The rates come from the save, not from the collector. Without manage data the two amounts
    // above are already filled in, and _txtRates keeps the text it had.
    if (!save || !save->has_managedata()) return;
    const ::ManageData& manage = save->managedata();
    SetText(_txtRates,
            LanguageUtility::GetLocalText(
                "ui_welcome_rates",
                {FormatNumber(manage.coinautocollect()), FormatNumber(manage.coinstorageduration()),
                 FormatNumber(Manage::kMinutesPerDiamond), FormatNumber(manage.diamondstorageduration())}));
}

void WelcomeBackView::OnCollect() {
    OfflineCollector::Instance()->Collect();
    Orlenta::UIManager::Instance()->Close(kName);
}

void WelcomeBackView::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_txtCoins", _txtCoins);
    v.Field("_txtDiamonds", _txtDiamonds);
    v.Field("_txtRates", _txtRates);
    v.Field("_btnCollect", _btnCollect);
}

}  // namespace Chaatara::Game
