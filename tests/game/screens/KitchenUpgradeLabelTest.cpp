// The upgrade window of every ingredient and piece of equipment over the real
// content after a real boot: in each of the six languages every label it shows
// is in the language, in its font, and fits, locked, at the first level and at
// the top; a locked item's button reads "unlock"; a language picked while the
// window is open re-texts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "ViewLabelTestSupport.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameBoot.h"
#include "framework/GameManager.h"
#include "framework/LanguageUtility.h"
#include "framework/ui/LoopScrollItem.h"
#include "framework/ui/LoopScrollList.h"
#include "framework/ui/UIFontLocalize.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITextLocalize.h"
#include "game/GameRegistration.h"
#include "game/config/Tables.h"
#include "game/data/SettingManager.h"
#include "game/manage/BagManager.h"
#include "game/manage/ManageManager.h"
#include "game/manage/ManageSupport.h"
#include "game/screens/ConfirmWindow.h"
#include "game/screens/CountText.h"
#include "game/screens/UpgradeWindow.h"

namespace {

using Chaatara::Game::EUpgradeItem;
using Chaatara::Game::UpgradeInfo;
using Orlenta::ELanguage;
using Orlenta::UIManager;

// Adds nothing to the shared fixture; it only gives these tests their own name.
class KitchenUpgradeLabelTest : public screentest::ViewLabelFixture {};

// Walks every language, item and level in turn. The level is written into the save before the
// window opens, and the window is closed again before the next level, so each check sees a freshly
// filled window.
TEST_F(KitchenUpgradeLabelTest, EveryShownLabelIsLocalizedAndFitsInEachLanguage) {
    // The managers and tables exist only once the boot has come as far as the main view.
    // HasInstance is asked first because the condition is also polled before the UI manager
    // exists.
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    auto* manage = Chaatara::Manage::ManageManager::Instance();
    const auto tables = Chaatara::Manage::CurrentTables();
    ASSERT_TRUE(tables);
    // The top level is the number of level rows, since level 0 means locked and has no row of its
    // own.
    struct Item {
        EUpgradeItem kind;
        int32_t id, top;
    };
    std::vector<Item> items;
    for (const auto& row : tables->TbEquipment().DataList())
        items.push_back({EUpgradeItem::Equipment, row.Id, static_cast<int32_t>(row.Levels.size())});
    // An ingredient without level rows has nothing to upgrade, so there is no window to check for
    // it.
    for (const auto& row : tables->TbIngredient().DataList())
        if (!row.Levels.empty())
            items.push_back({EUpgradeItem::Ingredient, row.Id, static_cast<int32_t>(row.Levels.size())});
    ASSERT_FALSE(items.empty());
    // Sets the level directly, without paying and without a level-up event, so an open window
    // would not follow it.
    auto setLevel = [manage](const Item& item, int32_t level) {
        if (item.kind == EUpgradeItem::Equipment)
            manage->GetEquipmentData(item.id)->set_level(level);
        else
            manage->GetIngredientData(item.id)->set_level(level);
    };
    for (int i = 0; i < Orlenta::ELanguageCount; ++i) {
        const auto lang = static_cast<ELanguage>(i);
        SCOPED_TRACE(std::string(Orlenta::LanguageName(lang)));
        SettingManager::Instance()->SetLanguage(static_cast<int32_t>(lang));
        // A few frames let the open views take up the new language before the window is opened
        // over them.
        for (int f = 0; f < 3; ++f) eng->RunFrame();
        for (const Item& item : items) {
            // Locked, first level and top are the states with different texts: the button changes
            // after 0, and there is no next value at the top.
            for (int32_t level : {0, 1, item.top}) {
                setLevel(item, level);
                ASSERT_TRUE(OpenAndSettle("UpgradeWindow", std::any(UpgradeInfo{item.kind, item.id})));
                // Comparing with an empty list makes a failure print the faults themselves rather
                // than just their number.
                EXPECT_EQ(LabelFaults("UpgradeWindow", lang), std::vector<std::string>{})
                    << "item " << item.id << " level " << level;
                auto* window = UIManager::Instance()->GetView<Chaatara::Game::UpgradeWindow>("UpgradeWindow");
                ASSERT_NE(window, nullptr);
                ASSERT_NE(window->_txtUpgrade.Get(), nullptr);
                const std::string button =
                    window->_txtUpgrade.Get()->GetNode()->GetComponent<engine::Label>()->Text();
                // The expected text is looked up for the language of this round explicitly, so a
                // setting that failed to change shows up here.
                EXPECT_EQ(button, Orlenta::LanguageUtility::GetLocalText(
                                      level == 0 ? "ui_upgrade_unlock" : "ui_upgrade_button", lang))
                    << "item " << item.id << " level " << level;
                // Equipment and ingredients share the kitchen title, so it does not depend on the
                // item's kind.
                EXPECT_EQ(window->_txtTitle.Get()->GetNode()->GetComponent<engine::Label>()->Text(),
                          Orlenta::LanguageUtility::GetLocalText("ui_upgrade_title_kitchen", lang));
                CloseAndSettle("UpgradeWindow");
            }
        }
    }
}

// The window's button unlocks a locked piece of equipment and the window
// redraws on the level-up: a lit star, the upgrade label, coins paid.
TEST_F(KitchenUpgradeLabelTest, TheButtonUnlocksAndTheWindowRedraws) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    auto* manage = Chaatara::Manage::ManageManager::Instance();
    constexpr int32_t kId = 1002;  // locked in a new save, unlocked for coins
    manage->GetEquipmentData(kId)->set_level(0);
    BagManager::Instance()->AddProp(1001, 100000);
    const int32_t coins = BagManager::Instance()->GetPropCount(1001);
    ASSERT_TRUE(OpenAndSettle("UpgradeWindow", std::any(UpgradeInfo{EUpgradeItem::Equipment, kId})));
    auto* window = UIManager::Instance()->GetView<Chaatara::Game::UpgradeWindow>("UpgradeWindow");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->_levelStarList.Get(), nullptr);
    ASSERT_NE(window->_levelDescList.Get(), nullptr);
    // The shown cells of a list, in index order.
    auto cells = []<class Item>(Orlenta::LoopScrollList* list, Item*) {
        std::vector<Item*> out;
        for (Orlenta::LoopScrollItem* item : list->DisplayedItems())
            if (auto* cell = dynamic_cast<Item*>(item)) out.push_back(cell);
        std::sort(out.begin(), out.end(), [](Item* a, Item* b) { return a->index < b->index; });
        return out;
    };
    auto stars = [&] {
        return cells(window->_levelStarList.Get(), static_cast<Chaatara::Game::ComLevelStar*>(nullptr));
    };
    auto descLines = [&] {
        return cells(window->_levelDescList.Get(), static_cast<Chaatara::Game::ComLevelDescItem*>(nullptr));
    };
    const int32_t top = static_cast<int32_t>(manage->GetEquipmentConfig(kId)->Levels.size());
    ASSERT_EQ(stars().size(), static_cast<size_t>(top));
    auto buttonText = [window] {
        return window->_txtUpgrade.Get()->GetNode()->GetComponent<engine::Label>()->Text();
    };
    EXPECT_EQ(buttonText(), Orlenta::LanguageUtility::GetLocalText("ui_upgrade_unlock"));
    EXPECT_FALSE(stars()[0]->_on.Get()->Enabled());
    window->_btnUpgrade.Get()->Press();
    for (int i = 0; i < 3; ++i) eng->RunFrame();
    EXPECT_EQ(manage->GetEquipmentLevel(kId), 1);
    EXPECT_LT(BagManager::Instance()->GetPropCount(1001), coins);
    EXPECT_EQ(buttonText(), Orlenta::LanguageUtility::GetLocalText("ui_upgrade_button"));
    ASSERT_EQ(stars().size(), static_cast<size_t>(top));
    EXPECT_TRUE(stars()[0]->_on.Get()->Enabled());
    EXPECT_FALSE(stars()[1]->_on.Get()->Enabled());

    // One shown line per value the next level changes, in the view's order.
    const auto view = Chaatara::Game::MakeEquipmentUpgradeView(*manage->GetEquipmentConfig(kId), 1);
    ASSERT_FALSE(view.lines.empty());
    const auto shown = descLines();
    ASSERT_EQ(shown.size(), view.lines.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->_txtDesc.Get()->Text(),
                  Orlenta::LanguageUtility::GetLocalText(view.lines[i].desc));
        EXPECT_EQ(shown[i]->_txtNextValue.Get()->Text(), view.lines[i].newValue);
    }
}

// Short of the price the window says which prop is lacking and its button
// changes nothing; the hint goes as soon as the bag can pay.
TEST_F(KitchenUpgradeLabelTest, ShortOfThePriceTheWindowSaysSoUntilTheBagCanPay) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    auto* manage = Chaatara::Manage::ManageManager::Instance();
    auto* bag = BagManager::Instance();
    constexpr int32_t kId = 1002;
    manage->GetEquipmentData(kId)->set_level(0);
    bag->UseProp(1001, bag->GetPropCount(1001));
    ASSERT_EQ(bag->GetPropCount(1001), 0);
    ASSERT_TRUE(OpenAndSettle("UpgradeWindow", std::any(UpgradeInfo{EUpgradeItem::Equipment, kId})));
    auto* window = UIManager::Instance()->GetView<Chaatara::Game::UpgradeWindow>("UpgradeWindow");
    ASSERT_NE(window, nullptr);
    engine::Label* hint = window->_txtNotEnough.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->GetNode()->ActiveInHierarchy());
    // It says how much is missing (the whole price here), and the button is greyed out.
    const int32_t group = window->_priceGroup;
    const auto* price = Chaatara::Manage::CurrentTables()->TbConsumeGroup().GetOrDefault(group);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(hint->Text(),
              Orlenta::LanguageUtility::GetLocalText(
                  "ui_not_enough_by", {Orlenta::LanguageUtility::GetLocalText("prop_name_1001"),
                                       Chaatara::Game::FormatNumber(price->Items.front().Count)}));
    EXPECT_FALSE(window->_btnUpgrade->Interactable());
    window->_btnUpgrade.Get()->Press();
    for (int i = 0; i < 3; ++i) eng->RunFrame();
    EXPECT_EQ(manage->GetEquipmentLevel(kId), 0);
    EXPECT_EQ(bag->GetPropCount(1001), 0);

    bag->AddProp(1001, 100000);
    for (int i = 0; i < 3; ++i) eng->RunFrame();
    EXPECT_FALSE(hint->GetNode()->ActiveInHierarchy());
}

// The language changes while the window is open, for each kind of item and
// short of the price (the hint names the prop): every shown text is what the
// window shows when it is filled in that language.
TEST_F(KitchenUpgradeLabelTest, ALanguagePickedWhileOpenReTextsTheWindow) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    auto* bag = BagManager::Instance();
    // With no coins the hint shows for each item, which brings its nested prop name into the
    // comparison.
    bag->UseProp(1001, bag->GetPropCount(1001));
    // Each shown label under the window, by its path, with its text.
    auto shownTexts = [] {
        // An empty list means that the window is not open.
        std::vector<std::string> out;
        auto* window = UIManager::Instance()->GetView<Chaatara::Game::UpgradeWindow>("UpgradeWindow");
        if (!window) return out;
        std::vector<engine::Label*> labels;
        // The false leaves out inactive labels, whose texts may be out of date without anyone
        // seeing them.
        window->GetNode()->GetComponentsInChildren<engine::Label>(labels, false);
        for (engine::Label* label : labels) {
            std::string path;
            // Climbs from the label to the window and puts each name in front, so a label Text
            // below Row becomes "/Row/Text". The path tells apart labels that show the same text.
            for (engine::Node* n = label->GetNode(); n && n != window->GetNode(); n = n->Parent())
                path = "/" + n->Name() + path;
            out.push_back(path + " \"" + label->Text() + "\"");
        }
        return out;
    };
    const UpgradeInfo items[] = {
        {EUpgradeItem::Aroundings, 1001},
        {EUpgradeItem::Equipment, 1002},
        {EUpgradeItem::Ingredient, 100101},
    };
    for (const UpgradeInfo& info : items) {
        SCOPED_TRACE(info.id);
        // Each round begins in English again, because the previous one ended in Hindi.
        SettingManager::Instance()->SetLanguage(static_cast<int32_t>(ELanguage::en));
        ASSERT_TRUE(OpenAndSettle("UpgradeWindow", std::any(info)));
        const std::vector<std::string> english = shownTexts();
        SettingManager::Instance()->SetLanguage(static_cast<int32_t>(ELanguage::hi));
        for (int f = 0; f < 3; ++f) eng->RunFrame();
        // Must be taken before Refresh, which would fill in any text that the language change had
        // missed.
        const std::vector<std::string> changed = shownTexts();
        auto* window = UIManager::Instance()->GetView<Chaatara::Game::UpgradeWindow>("UpgradeWindow");
        ASSERT_NE(window, nullptr);
        // Fills the window again in the new language, which gives the texts to compare with.
        window->Refresh();
        for (int f = 0; f < 3; ++f) eng->RunFrame();
        const std::vector<std::string> filled = shownTexts();
        // Makes sure that the two languages differ here; if they did not, a window that ignored
        // the change would pass the next check.
        EXPECT_NE(filled, english);
        EXPECT_EQ(changed, filled);
        ASSERT_NE(window->_txtNotEnough.Get(), nullptr);
        // Confirms that the hint was on show, so its text was part of what was compared.
        EXPECT_TRUE(window->_txtNotEnough.Get()->GetNode()->ActiveInHierarchy());
        CloseAndSettle("UpgradeWindow");
    }
    // Puts the setting back to English after the last round.
    SettingManager::Instance()->SetLanguage(static_cast<int32_t>(ELanguage::en));
}

// Two fingers lift off the upgrade button in the same frame: one level-up,
// paid once. A tap right after buys nothing; once the level has been shown
// a tap levels up again.
TEST_F(KitchenUpgradeLabelTest, TwoTapsInOneFrameLevelUpOnce) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    auto* manage = Chaatara::Manage::ManageManager::Instance();
    auto* bag = BagManager::Instance();
    const UpgradeInfo items[] = {
        {EUpgradeItem::Aroundings, 1001},
        {EUpgradeItem::Equipment, 1003},
    };
    for (const UpgradeInfo& info : items) {
        SCOPED_TRACE(info.id);
        auto level = [&] {
            return info.itemType == EUpgradeItem::Aroundings ? manage->GetAroundingsLevel(info.id)
                                                             : manage->GetEquipmentLevel(info.id);
        };
        if (info.itemType == EUpgradeItem::Aroundings)
            manage->GetAroundingsData(info.id)->set_level(0);
        else
            manage->GetEquipmentData(info.id)->set_level(1);
        bag->AddProp(1001, 10000000);
        bag->AddProp(1002, 100000);
        ASSERT_TRUE(OpenAndSettle("UpgradeWindow", std::any(info)));
        auto* window = UIManager::Instance()->GetView<Chaatara::Game::UpgradeWindow>("UpgradeWindow");
        ASSERT_NE(window, nullptr);
        engine::Button* button = window->_btnUpgrade.Get();
        ASSERT_NE(button, nullptr);
        auto* rect = button->GetNode()->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        engine::Vec2 at{};
        ASSERT_TRUE(rect->LocalToScreen(rect->Rect().Center(), at));
        // Down with two fingers in one frame, up with both in the next.
        auto tap = [&](std::initializer_list<int> fingers) {
            for (int finger : fingers)
                engine::Input::InjectTouch(finger, engine::TouchPhase::Began, at.x, at.y);
            eng->RunFrame();
            for (int finger : fingers)
                engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, at.x, at.y);
            eng->RunFrame();
        };
        const int32_t before = level();
        const int64_t coins = bag->GetPropCount(1001), diamonds = bag->GetPropCount(1002);
        tap({1, 2});
        EXPECT_EQ(level(), before + 1);
        const int64_t paid = coins - bag->GetPropCount(1001) + diamonds - bag->GetPropCount(1002);
        EXPECT_GT(paid, 0);
        // A quick second tap, before the bought level has been shown, buys nothing.
        tap({1});
        EXPECT_EQ(level(), before + 1);
        EXPECT_EQ(coins - bag->GetPropCount(1001) + diamonds - bag->GetPropCount(1002), paid);
        for (int i = 0; i < 60; ++i) eng->RunFrame();
        EXPECT_TRUE(button->Interactable());
        tap({1});
        if (UIManager::Instance()->IsOpen("ConfirmWindow")) {
            // A price in diamonds asks first.
            EXPECT_EQ(level(), before + 1);
            ASSERT_TRUE(OpenAndSettle("ConfirmWindow"));
            UIManager::Instance()
                ->GetView<Chaatara::Game::ConfirmWindow>("ConfirmWindow")
                ->_btnConfirm->Press();
        }
        EXPECT_EQ(level(), before + 2);
        CloseAndSettle("UpgradeWindow");
    }
}

}  // namespace
