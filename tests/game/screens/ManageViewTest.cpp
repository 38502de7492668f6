// The kitchen upgrades list: the rows built from small tables and a save
// (grouping by dish, no item twice, lock, top, price and affordability), and
// the view over the real content after a real boot: every shown label in the
// six languages, and a row's button opening the upgrade window whose level-up
// redraws the row where it stands.
#include <gtest/gtest.h>

#include <any>
#include <sstream>
#include <string>
#include <vector>

#include "../manage/ManageTestSupport.h"
#include "ViewLabelTestSupport.h"
#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "framework/LanguageUtility.h"
#include "framework/ui/UIManager.h"
#include "game/config/Tables.h"
#include "game/data/SettingManager.h"
#include "game/manage/BagManager.h"
#include "game/manage/ManageManager.h"
#include "game/screens/CountText.h"
#include "game/screens/ManageView.h"
#include "game/screens/UpgradeWindow.h"

namespace {

using Chaatara::Game::EUpgradeItem;
using Chaatara::Game::ManageItem;
using Chaatara::Game::ManageRow;
using Chaatara::Game::ManageView;
using Chaatara::Game::UpgradeWindow;
using Orlenta::ELanguage;
using Orlenta::LanguageUtility;
using Orlenta::UIManager;

// A row in one line: what it is, its level, flags, price and picture.
std::string Describe(const ManageRow& r) {
    if (r.header) return "dish " + std::to_string(r.id) + " " + r.nameKey + " [" + r.sprite + "]";
    std::string s = (r.kind == EUpgradeItem::Equipment ? "E" : "I") + std::to_string(r.id) + " " + r.nameKey +
                    " lv" + std::to_string(r.level) + "/" + std::to_string(r.topLevel);
    if (r.locked) s += " locked";
    if (r.atTop) s += " top";
    s += r.price ? " price " + std::to_string(r.price->Id) + "x" + std::to_string(r.price->Count)
                 : " no price";
    s += r.affordable ? " ok" : " short of " + std::to_string(r.lacking);
    return s + " [" + r.sprite + "]";
}

std::string Level(int level, int consume, const std::string& sprite) {
    return R"({"Level": )" + std::to_string(level) + R"(, "UnlockConsume": )" + std::to_string(consume) +
           R"(, "Price": 1, "SpritePath": ")" + sprite + R"("})";
}
std::string EqLevel(int level, int consume, const std::string& sprite) {
    return R"({"Level": )" + std::to_string(level) + R"(, "UnlockConsume": )" + std::to_string(consume) +
           R"(, "ProduceCD": 1, "DestroyCD": 0, "Capacity": 1, "PlaceCapacity": 0, "IsAuto": false,
              "SpritePath": ")" +
           sprite + R"("})";
}
std::string Ingredient(int id, const std::string& levels) {
    return R"({"Id": )" + std::to_string(id) +
           R"(, "IsFood": false, "PrefabPath": "P", "level": 1, "Levels": [)" + levels + "]}";
}
std::string Equipment(int id, const std::string& levels, int output = 0) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": "equipment_name_)" + std::to_string(id) +
           R"(", "inputIds": [], "outputId": )" + std::to_string(output) + R"(, "level": 1, "levels": [)" +
           levels + "]}";
}
std::string Food(int id, int equipment, int ingredient, const std::string& ingredients, int showImg,
                 const std::string& pictures) {
    return R"({"Id": )" + std::to_string(id) + R"(, "MainIngredientIds": [], "IngredientIds": [)" +
           ingredients + R"(], "EquipmentId": )" + std::to_string(equipment) + R"(, "IngredientId": )" +
           std::to_string(ingredient) + R"(, "ShowImgId": )" + std::to_string(showImg) +
           R"(, "ProbabilityMap": [[1, 0.5]], "FoodImgPath": [)" + pictures + "]}";
}

// Groups (from the shared small tables): 10 = 40 coins, 12 = 10 coins then
// 100 diamonds, 13 = no items, 15 = 500 coins.
TEST(ManageRowsTest, GroupsByDishOnceEachWithLevelsPricesAndAffordability) {
    using managetest::Rows;
    auto files = managetest::BaseTables();
    files["game_tbequipment"] = Rows({
        Equipment(4001, EqLevel(1, 10, "eq_a_l1") + "," + EqLevel(2, 12, "eq_a_l2") + "," +
                            EqLevel(3, 15, "eq_a_l3")),
        Equipment(4002, EqLevel(1, 0, "eq_b_l1") + "," + EqLevel(2, 13, "eq_b_l2")),  // no dish names it
        Equipment(4003, ""),                                                          // no ladder
        Equipment(4004, EqLevel(1, 10, "eq_d_l1"), 2001),  // makes 2001: listed after the dish's own items
    });
    files["game_tbingredient"] = Rows({
        Ingredient(2001, Level(1, 0, "i1_l1") + "," + Level(2, 0, "i1_l2") + "," + Level(3, 10, "i1_l3")),
        Ingredient(2002, Level(1, 0, "i2_l1") + "," + Level(2, 10, "i2_l2")),
        Ingredient(2003, Level(1, 10, "i3_l1") + "," + Level(2, 12, "i3_l2") + "," + Level(3, 15, "i3_l3")),
        Ingredient(2004, ""),                                                  // no ladder
        Ingredient(2005, Level(1, 0, "i5_l1") + "," + Level(2, 12, "i5_l2")),  // no dish names it
    });
    files["game_tbfood"] = Rows({
        Food(1001, 4001, 0, "2001, 2002", 4001, R"("d1_l1", "d1_l2")"),
        // Unlocked by an ingredient it also lists, an item of the first dish,
        // one without a ladder and one that is in no table.
        Food(1002, 0, 2003, "2003, 2001, 2004, 9999", 2003, R"("d2_l1", "d2_l2")"),
        Food(1003, 4001, 0, "2002", 4001, R"("d3_l1")"),  // nothing of its own
        Food(1004, 4003, 0, "2004", 4003, R"("d4_l1")"),  // nothing with a ladder
    });
    std::string error;
    const auto tables = cfg::Tables::Load(
        [&files](const std::string& name) -> std::optional<std::string> {
            auto it = files.find(name);
            if (it == files.end()) return std::nullopt;
            return it->second;
        },
        &error);
    ASSERT_TRUE(tables) << error;

    ::ManageData manage;
    auto equipment = [&manage](int32_t id, int32_t level) {
        (*manage.mutable_equipments())[id].set_id(id);
        (*manage.mutable_equipments())[id].set_level(level);
    };
    auto ingredient = [&manage](int32_t id, int32_t level) {
        (*manage.mutable_ingredients())[id].set_id(id);
        (*manage.mutable_ingredients())[id].set_level(level);
    };
    equipment(4001, 0);   // locked: the first level's price
    ingredient(2001, 1);  // the next level is free
    ingredient(2002, 5);  // above the ladder: the top
    ingredient(2003, 2);
    equipment(4002, 1);  // the next level's group has no items
    // 2005 has no record: level 1, as the management reads it.
    ::BagData bag;
    (*bag.mutable_props())[1001].set_count(40);  // exactly the unlock of 4001
    (*bag.mutable_props())[1002].set_count(0);

    std::vector<std::string> got;
    for (const ManageRow& row : Chaatara::Game::MakeManageRows(*tables, manage, bag))
        got.push_back(Describe(row));
    const std::vector<std::string> want = {
        "dish 1001 food_name_1001 [d1_l1]",
        "E4001 equipment_name_4001 lv0/3 locked price 1001x40 ok [eq_a_l1]",
        "I2001 ingredient_name_2001 lv1/3 no price ok [i1_l1]",
        "I2002 ingredient_name_2002 lv2/2 top no price ok [i2_l2]",
        "E4004 equipment_name_4004 lv1/1 top no price ok [eq_d_l1]",
        "dish 1002 food_name_1002 [d2_l2]",
        "I2003 ingredient_name_2003 lv2/3 price 1001x500 short of 1001 [i3_l2]",
        "dish 0 ui_manage_other []",
        "E4002 equipment_name_4002 lv1/2 no price ok [eq_b_l1]",
        // The coins shown are held, the diamonds after them are not.
        "I2005 ingredient_name_2005 lv1/2 price 1001x10 short of 1002 [i5_l1]",
    };
    EXPECT_EQ(got, want);
}

class ManageViewTest : public screentest::ViewLabelFixture {
protected:
    void SetUp() override {
        ViewLabelFixture::SetUp();
        ASSERT_TRUE(
            RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    }
    ManageView* View() const { return UIManager::Instance()->GetView<ManageView>("ManageView"); }
    engine::RecyclingList* Scroll() const { return View()->_list.Get()->ScrollRect(); }
    // The displayed row of an item, or null.
    ManageItem* Displayed(EUpgradeItem kind, int32_t id) const {
        for (auto* cell : View()->_list.Get()->DisplayedItems())
            if (auto* item = dynamic_cast<ManageItem*>(cell);
                item && !item->_row.header && item->_row.kind == kind && item->_row.id == id)
                return item;
        return nullptr;
    }
    int IndexOf(EUpgradeItem kind, int32_t id) const {
        const auto& rows = View()->Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (!rows[i].header && rows[i].kind == kind && rows[i].id == id) return static_cast<int>(i);
        return -1;
    }
    static std::string TextOf(const engine::Ref<engine::Label>& label) {
        return label.Get() ? label.Get()->Text() : std::string("<none>");
    }
    static bool Shown(const engine::Ref<engine::Label>& label) {
        return label.Get() && label.Get()->GetNode()->ActiveInHierarchy();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->RunFrame();
    }
    // Shown words wider than their label, which the line breaker would cut
    // in two. Thai runs without spaces and breaks between words by itself.
    std::vector<std::string> CutWords(ELanguage lang) {
        if (lang == ELanguage::th) return {};
        std::vector<std::string> faults;
        std::vector<engine::Label*> labels;
        View()->GetNode()->GetComponentsInChildren<engine::Label>(labels, true);
        engine::Node* probeNode = engine::Node::Create("Probe");
        auto* probe = probeNode->AddComponent<engine::Label>();
        for (engine::Label* label : labels) {
            engine::Node* node = label->GetNode();
            auto* rect = node->GetComponent<engine::RectTransform>();
            if (!node->ActiveInHierarchy() || !rect) continue;
            probe->SetFont(label->Font());
            probe->fontSize = label->fontSize;
            probe->bold = label->bold;
            std::istringstream words(label->Text());
            for (std::string word; words >> word;) {
                probe->SetText(word);
                if (probe->GetPreferredWidth() > rect->Size().x + 1)
                    faults.push_back(node->Name() + " \"" + word + "\" is wider than " +
                                     std::to_string(rect->Size().x));
            }
        }
        engine::Destroy(probeNode);
        return faults;
    }
};

// Every row of the list, scrolled through, in each language, once with no
// coins (locked rows, prices short) and once rich, with an item at its top:
// every label fits without cutting a word.
TEST_F(ManageViewTest, EveryShownLabelIsLocalizedAndFitsInEachLanguage) {
    auto* manage = Chaatara::Manage::ManageManager::Instance();
    manage->GetEquipmentData(1003)->set_level(manage->GetEquipmentConfig(1003)->TopLevel());
    auto* bag = BagManager::Instance();
    for (int32_t coins : {0, 10000000}) {
        SCOPED_TRACE("coins " + std::to_string(coins));
        bag->SetPropCount(1001, coins);
        SettingManager::Instance()->SetLanguage(static_cast<int32_t>(ELanguage::en));
        ASSERT_TRUE(OpenAndSettle("ManageView"));
        const int count = static_cast<int>(View()->Rows().size());
        ASSERT_GT(count, 0);
        // The language changes while the list is open: the rows follow.
        for (int i = 0; i < Orlenta::ELanguageCount; ++i) {
            const auto lang = static_cast<ELanguage>(i);
            SCOPED_TRACE(std::string(Orlenta::LanguageName(lang)));
            SettingManager::Instance()->SetLanguage(static_cast<int32_t>(lang));
            Frames(3);
            bool locked = false, shortOf = false, top = false, priced = false, waiting = false;
            // The shown rows' texts in the language; notes the states met.
            auto checkRows = [&] {
                for (auto* cell : View()->_list.Get()->DisplayedItems()) {
                    auto* item = dynamic_cast<ManageItem*>(cell);
                    if (!item) continue;
                    const ManageRow& row = item->_row;
                    const std::string name = LanguageUtility::GetLocalText(row.nameKey, lang);
                    if (row.header) {
                        EXPECT_EQ(TextOf(item->_txtHeader), name);
                        continue;
                    }
                    EXPECT_EQ(TextOf(item->_txtName), name);
                    EXPECT_EQ(TextOf(item->_txtLevel),
                              !row.needsKey.empty()
                                  ? LanguageUtility::GetLocalText("ui_manage_needs_first", lang)
                              : row.locked ? LanguageUtility::GetLocalText("ui_manage_locked", lang)
                                           : LanguageUtility::FillPlaceholders(
                                                 LanguageUtility::GetLocalText("ui_manage_level", lang),
                                                 {std::to_string(row.level)}));
                    locked |= row.locked;
                    top |= row.atTop;
                    if (!row.needsKey.empty()) {
                        waiting = true;
                        EXPECT_EQ(TextOf(item->_txtNotEnough),
                                  LanguageUtility::GetLocalText(row.needsKey, lang));
                        continue;
                    }
                    shortOf |= Shown(item->_txtNotEnough);
                    priced |= item->_price.Get()->ActiveInHierarchy() && row.affordable;
                }
            };
            checkRows();  // the rows shown when the language changed, not filled again by a scroll
            for (int at = 0; at < count; at += 3) {
                Scroll()->ScrollToCell(at);
                Frames(4);
                EXPECT_EQ(LabelFaults("ManageView", lang), std::vector<std::string>{}) << "row " << at;
                EXPECT_EQ(CutWords(lang), std::vector<std::string>{}) << "row " << at;
                checkRows();
            }
            // The walk met every state a row can show.
            EXPECT_TRUE(locked && top && waiting);
            EXPECT_EQ(shortOf, coins == 0);
            EXPECT_EQ(priced, coins != 0);
        }
        CloseAndSettle("ManageView");
    }
}

// A row's button opens the upgrade window of its item; the window's level-up
// and a change of coins redraw the row in place (the list keeps its scroll
// position); once the list is closed it no longer follows.
TEST_F(ManageViewTest, RowButtonOpensTheUpgradeWindowWhoseLevelUpRedrawsTheRow) {
    constexpr int32_t kId = 1002;  // the grinder: locked in a new save, in the closing group, needs nothing
    auto* manage = Chaatara::Manage::ManageManager::Instance();
    auto* bag = BagManager::Instance();
    ASSERT_EQ(manage->GetEquipmentLevel(kId), 0);
    bag->SetPropCount(1001, 0);
    ASSERT_TRUE(OpenAndSettle("ManageView"));
    // The grill waits for the skewer stand, which waits for the meat chopper:
    // the row names what to buy first.
    const int grill = IndexOf(EUpgradeItem::Equipment, 1008);
    ASSERT_GE(grill, 0);
    EXPECT_EQ(View()->Rows()[static_cast<size_t>(grill)].needsKey, "equipment_name_1004");
    const int index = IndexOf(EUpgradeItem::Equipment, kId);
    ASSERT_GT(index, 4);
    Scroll()->ScrollToCell(index);
    Frames(4);
    ManageItem* row = Displayed(EUpgradeItem::Equipment, kId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row->_txtLevel), LanguageUtility::GetLocalText("ui_manage_locked"));
    ASSERT_TRUE(row->_row.price.has_value());
    const int32_t price = row->_row.price->Count;
    EXPECT_TRUE(Shown(row->_txtNotEnough));
    EXPECT_EQ(
        TextOf(row->_txtNotEnough),
        LanguageUtility::GetLocalText("ui_not_enough", {LanguageUtility::GetLocalText("prop_name_1001")}));

    // Coins arrive: the warning goes.
    bag->AddProp(1001, price + 5);
    Frames(2);
    row = Displayed(EUpgradeItem::Equipment, kId);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(Shown(row->_txtNotEnough));
    const float offset = Scroll()->content.Get()->AnchoredPosition().y;

    row->_btnUpgrade.Get()->Press();
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance()->IsOpen("UpgradeWindow"); }));
    Frames(20);
    auto* window = UIManager::Instance()->GetView<UpgradeWindow>("UpgradeWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->_curInfo.itemType, EUpgradeItem::Equipment);
    EXPECT_EQ(window->_curInfo.id, kId);
    window->_btnUpgrade.Get()->Press();
    Frames(3);
    ASSERT_EQ(manage->GetEquipmentLevel(kId), 1);
    EXPECT_EQ(bag->GetPropCount(1001), 5);

    EXPECT_FLOAT_EQ(Scroll()->content.Get()->AnchoredPosition().y, offset);
    row = Displayed(EUpgradeItem::Equipment, kId);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row->_txtLevel), LanguageUtility::GetLocalText("ui_manage_level", {"1"}));
    ASSERT_TRUE(row->_row.price.has_value());
    EXPECT_TRUE(Shown(row->_txtNotEnough));  // 5 coins do not pay level 2
    EXPECT_EQ(TextOf(row->_txtPrice), Chaatara::Game::GetTextCount(row->_row.price->Count));

    CloseAndSettle("UpgradeWindow");
    CloseAndSettle("ManageView");
    const std::vector<ManageRow> before = View()->Rows();
    bag->AddProp(1001, 1000000);
    manage->EquipmentLevelUp(kId);
    ASSERT_EQ(manage->GetEquipmentLevel(kId), 2);
    const std::vector<ManageRow>& after = View()->Rows();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[static_cast<size_t>(index)].level, 1);
}

}  // namespace
