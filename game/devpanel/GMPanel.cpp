/*
 * Carries out developer commands on the running game and builds the canvas that offers them. Level
 * commands edit the ManageData of StorageManager's tree in memory and write no file themselves;
 * coins, the end of the day and the date go through BagManager, GameController and the engine
 * clock. RefreshItem rebuilds the item list from the save, and _selected is an index into that
 * list, so the item commands refresh before they use it. InstallDevPanel creates the nodes, ties
 * each button to a command and hands the parts to GMManager.
 */
#ifndef NDEBUG
#include "game/devpanel/GMPanel.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/GameLogger.h"
#include "framework/TableManager.h"
#include "game/cooking/GameController.h"
#include "game/data/GameConstant.h"
#include "game/data/StorageManager.h"
#include "game/devpanel/DevPanel.h"
#include "game/devpanel/GMButton.h"
#include "game/devpanel/GMManager.h"
#include "game/manage/BagManager.h"

namespace Chaatara::Game {

namespace {

constexpr int32_t kCoins = 1000;
constexpr int32_t kDiamonds = 100;

::ManageData* Manage() {
    ::GameData* data = StorageManager::HasInstance() ? StorageManager::Instance()->GameData() : nullptr;
    // The mutable accessor creates an empty ManageData when the save has none, so null means only
    // that there is no storage manager or no loaded tree.
    return data ? data->mutable_managedata() : nullptr;
}

int32_t TopLevel(bool equipment, int32_t id) {
    auto tables =
        Orlenta::TableManager::HasInstance() ? Orlenta::TableManager::Instance()->Tables() : nullptr;
    // Zero stands for "no level known", both without tables and for an id without a row. UnlockAll
    // leaves such an item alone, and ChangeLevel clamps it to 0.
    if (!tables) return 0;
    if (equipment) {
        const auto* row = tables->TbEquipment().GetOrDefault(id);
        return row ? row->TopLevel() : 0;
    }
    const auto* row = tables->TbIngredient().GetOrDefault(id);
    return row ? row->TopLevel() : 0;
}

// The level record of an item in the save, or null.
template <class Map>
auto* LevelOf(Map* map, int32_t id) {
    // Uses find because the map's operator[] would insert an empty record for an id the save does
    // not have. The pointer leads into the save itself, so a change through it is a change of the
    // save.
    auto it = map->find(id);
    return it == map->end() ? nullptr : &it->second;
}

}  // namespace

void GMPanel::OnStart() {
    // CloseBtn has to be set before this runs; InstallDevPanel assigns it after adding the
    // component.
    if (engine::Button* close = CloseBtn.Get())
        close->onClick.AddListener(this, [] {
            if (GMManager* gm = GMManager::Instance()) gm->ShowGMButton();
        });
}

void GMPanel::AddCoins() {
    if (!BagManager::HasInstance()) return;
    // Goes through the bag manager instead of writing the count into the save tree directly.
    BagManager::Instance()->AddProp(GameConstant::Prop::CoinID, kCoins);
    Orlenta::GameLogger::Log("[GM]: +{0} coins", kCoins);
}

void GMPanel::AddDiamonds() {
    if (!BagManager::HasInstance()) return;
    BagManager::Instance()->AddProp(GameConstant::Prop::DiamondID, kDiamonds);
    Orlenta::GameLogger::Log("[GM]: +{0} diamonds", kDiamonds);
}

void GMPanel::RefreshItem() {
    _items.clear();
    if (::ManageData* manage = Manage()) {
        // In id order, equipment first.
        std::map<int32_t, bool> equipment, ingredients;
        // A protobuf map has no defined iteration order. Passing the ids through a sorted map
        // keeps the list stable, so _selected means the same item after a rebuild as long as the
        // save's ids are unchanged.
        for (const auto& [id, e] : manage->equipments()) equipment[id] = true;
        for (const auto& [id, e] : manage->ingredients()) ingredients[id] = true;
        for (const auto& [id, on] : equipment) _items.push_back({true, id});
        for (const auto& [id, on] : ingredients) _items.push_back({false, id});
    }
    // A list that became shorter sends the selection back to the first item: index 5 in a list of
    // 3 becomes 0. An empty list also gives 0, and the function returns before indexing it.
    if (_selected >= _items.size()) _selected = 0;
    engine::Label* text = itemText.Get();
    // The label is tested only after the list is rebuilt, because SelectItem and ChangeLevel need
    // _items even when there is no text to update.
    if (!text) return;
    if (_items.empty()) {
        text->SetText("-");
        return;
    }
    const Item& item = _items[_selected];
    ::ManageData* manage = Manage();
    int32_t level = 0;
    if (manage && item.equipment) {
        if (auto* e = LevelOf(manage->mutable_equipments(), item.id)) level = e->level();
    } else if (manage) {
        if (auto* i = LevelOf(manage->mutable_ingredients(), item.id)) level = i->level();
    }
    text->SetText(fmt::format("{} {} L{}", item.equipment ? "equipment" : "ingredient", item.id, level));
}

void GMPanel::SelectItem(int step) {
    RefreshItem();
    if (_items.empty()) return;
    const int n = static_cast<int>(_items.size());
    // Wraps in both directions. In C++ the remainder of a negative number is negative, hence the
    // added n: with 4 items, going back from 0 gives -1 % 4 = -1, then 3; going on from 3 gives 4
    // % 4 = 0.
    _selected = static_cast<size_t>(((static_cast<int>(_selected) + step) % n + n) % n);
    // The first refresh brought the list up to date for the arithmetic; this one shows the newly
    // selected item.
    RefreshItem();
}

void GMPanel::ChangeLevel(int delta) {
    RefreshItem();
    ::ManageData* manage = Manage();
    if (!manage || _items.empty()) return;
    const Item item = _items[_selected];
    const int32_t top = TopLevel(item.equipment, item.id);
    // A generic lambda, since equipment and ingredient records are separate message types that
    // share only the level accessors.
    auto apply = [&](auto* record) {
        if (!record) return;
        // Keeps the level within 0 and the item's top level: at level 3 of 3, a step of +1 stays
        // at 3. std::clamp requires that top is not below 0.
        const int32_t level = std::clamp(record->level() + delta, 0, top);
        record->set_level(level);
        Orlenta::GameLogger::Log("[GM]: {0} {1} level {2}", item.equipment ? "equipment" : "ingredient",
                                 item.id, level);
    };
    if (item.equipment)
        apply(LevelOf(manage->mutable_equipments(), item.id));
    else
        apply(LevelOf(manage->mutable_ingredients(), item.id));
    RefreshItem();
}

void GMPanel::FinishDay() {
    GameController* controller = GameController::Current();
    // CompleteDay is called only while a day is being played; otherwise the command logs a warning
    // and changes nothing.
    if (!controller || !controller->IsPlaying()) {
        Orlenta::GameLogger::LogWarning("[GM]: no working day to finish");
        return;
    }
    Orlenta::GameLogger::Log("[GM]: the day is finished now");
    controller->CompleteDay();
}

void GMPanel::JumpDay() {
    // The wall clock from now on runs a day (more each time) ahead, following
    // the frame clock.
    _clockShift += engine::Clock::kTicksPerDay;
    // Read through the clock's present source, which after an earlier jump is already ahead. That
    // is how jumps add up: a second press lands two days ahead.
    const int64_t base = engine::Clock::UtcNowTicks();
    // Taken once, before the source is replaced, and returned for any time asked for, so the local
    // offset stays fixed even if the jump crosses a daylight saving change.
    const int64_t offset = engine::Clock::UtcOffsetTicks(base);
    const double since = engine::Time::UnscaledTimeSinceStart();
    const int64_t shifted = base + engine::Clock::kTicksPerDay;
    engine::Clock::SetSource(
        [shifted, since] {
            // The new time is the jump target plus the real seconds since the press: 2.5 seconds
            // later it is shifted + 2.5 * kTicksPerSecond. It reads the frame clock and not
            // engine::Clock, whose source it is itself. Unscaled time keeps it independent of the
            // game's time scale.
            return shifted + static_cast<int64_t>((engine::Time::UnscaledTimeSinceStart() - since) *
                                                  static_cast<double>(engine::Clock::kTicksPerSecond));
        },
        [offset](int64_t) { return offset; });
    const engine::Clock::DateTime d = engine::Clock::FromTicks(engine::Clock::LocalNowTicks());
    Orlenta::GameLogger::Log("[GM]: the clock is now {0:04}-{1:02}-{2:02}", d.year, d.month, d.day);
}

void GMPanel::UnlockAll() {
    ::ManageData* manage = Manage();
    if (!manage) return;
    int32_t unlocked = 0;
    // Raises only items below level 1 and leaves higher levels as they are. An item whose table
    // row allows no level, or that has no row, is skipped, so no level goes above its top.
    for (auto& [id, e] : *manage->mutable_equipments())
        if (e.level() < 1 && TopLevel(true, id) >= 1) e.set_level(1), ++unlocked;
    for (auto& [id, i] : *manage->mutable_ingredients())
        if (i.level() < 1 && TopLevel(false, id) >= 1) i.set_level(1), ++unlocked;
    // Unlike the two loops above, this one asks no table for a top level.
    for (auto& [id, a] : *manage->mutable_aroundings())
        if (a.level() < 1) a.set_level(1), ++unlocked;
    Orlenta::GameLogger::Log("[GM]: unlocked {0}", unlocked);
    RefreshItem();
}

void GMPanel::ToggleStats() {
    showStats = !showStats;
    // The flag and the label's node must change together: OnUpdate writes the text by the flag,
    // while the node decides whether it is seen. InstallDevPanel starts with the node hidden.
    if (engine::Label* s = statsText.Get()) s->GetNode()->SetActive(showStats);
}

void GMPanel::OnUpdate(float /*dt*/) {
    if (!showStats) return;
    engine::Label* s = statsText.Get();
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (!s) return;
    const int draws = render ? render->LastFrameStats().drawCalls : 0;
    // The frame time is in seconds, so 0.0167 is shown as 16.7 ms. The draw calls are those of the
    // last frame, or 0 without a render system.
    s->SetText(
        fmt::format("frame {:.1f} ms  draw calls {}", engine::Time::UnscaledDeltaTime() * 1000.0f, draws));
}

std::string GMPanel::DebugState() const {
    return fmt::format("stats={}", showStats ? "on" : "off");
}

// ---------------------------------------------------------------- the canvas

namespace {

constexpr const char* kFont = "Assets/GameRes/Fonts/NotoSans.fontset";

// A rectangle centred at a screen point (reference pixels, y down) of the full-screen parent.
engine::Node* Box(const std::string& name, engine::Node* parent, engine::Vec2 screen, engine::Vec2 size) {
    engine::Node* n = engine::Node::Create(name, parent);
    engine::RectTransform* rt = engine::EnsureRect(n);
    rt->SetSizeDelta(size);
    // Turns a point counted from the top left of a 1080 x 1920 screen into an offset from its
    // centre with y up: (60, 270) becomes (-480, 690).
    rt->SetAnchoredPosition({screen.x - 540.0f, 960.0f - screen.y});
    return n;
}

engine::Label* Text(engine::Node* parent, const std::string& text, float size) {
    engine::Node* n = engine::Node::Create("Label", parent);
    engine::RectTransform* rt = engine::EnsureRect(n);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // With the anchors stretched over the parent, the size is relative to it: the text area is 16
    // units narrower, so a button 400 wide leaves 384.
    rt->SetSizeDelta({-16, 0});
    auto* label = n->AddComponent<engine::Label>();
    label->SetFontAddress(kFont);
    label->fontSize = size;
    label->color = engine::Color::White();
    label->horizontalAlignment = engine::HAlign::Center;
    label->verticalAlignment = engine::VAlign::Middle;
    // Keeps the text from catching the pointer in place of the button face it covers.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

engine::Button* MakeButton(const std::string& name, engine::Node* parent, engine::Vec2 screen,
                           engine::Vec2 size, const std::string& text, std::function<void()> action) {
    engine::Node* n = Box(name, parent, screen, size);
    auto* face = n->AddComponent<engine::Image>();
    face->color = engine::Color::FromBytes(0x3A, 0x6E, 0xA5, 0xFF);
    auto* button = n->AddComponent<engine::Button>();
    // An empty action adds no listener. Callers that pass {} attach their own afterwards.
    if (action) button->onClick.AddListener(n, std::move(action));
    Text(n, text, 34);
    return button;
}

}  // namespace

void InstallDevPanel() {
    engine::Engine* e = engine::Engine::Current();
    // A second call finds the first call's GMManager and builds nothing.
    if (!e || e->Scenes().FindComponent<GMManager>(true)) return;
    engine::Node* root = engine::Node::Create("GMCanvas");
    engine::EnsureRect(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 30000;
    auto* gm = root->AddComponent<GMManager>();

    // This layer between the root and the visible parts is what the triple tap hides. The root
    // with GMManager stays active.
    engine::Node* content = engine::Node::Create("Content", root);
    engine::RectTransform* crt = engine::EnsureRect(content);
    crt->SetAnchorMin({0, 0});
    crt->SetAnchorMax({1, 1});
    crt->SetSizeDelta({0, 0});

    // The floating button, out of the way of the day's clock and the counters.
    engine::Node* buttonNode = Box("GMButton", content, {60, 270}, {110, 110});
    buttonNode->AddComponent<engine::Image>()->color = engine::Color::FromBytes(0xC8, 0x2D, 0x5A, 0xD8);
    buttonNode->AddComponent<engine::Button>();
    Text(buttonNode, "GM", 40);
    auto* drag = buttonNode->AddComponent<GMButton>();
    // The button is a direct child of this rectangle, so finger points and button positions are
    // measured in the same space and the stored drag offset holds.
    drag->Canvas = engine::Ref<engine::RectTransform>(crt);
    drag->dragRect = engine::Ref<engine::RectTransform>(buttonNode->GetComponent<engine::RectTransform>());

    engine::Node* panelNode = Box("GMPanel", content, {540, 820}, {940, 1060});
    panelNode->AddComponent<engine::Image>()->color = engine::Color::FromBytes(0x18, 0x18, 0x20, 0xFF);
    auto* panel = panelNode->AddComponent<GMPanel>();
    // The button callbacks hold this Ref and test it at each click instead of keeping the raw
    // panel pointer.
    engine::Ref<GMPanel> p(panel);
    auto call = [p](void (GMPanel::*command)()) {
        return [p, command] {
            if (GMPanel* g = p.Get()) (g->*command)();
        };
    };
    // Children of the panel are placed in screen points of the full screen:
    // the panel's centre is (540, 820), so a point's place is relative to it.
    auto at = [](float x, float y) { return engine::Vec2{x, y - 820 + 960}; };
    // For example, at(950, 340) gives (950, 480), which Box turns into (410, 480): right of and
    // above the panel's centre by the same distances as on the screen.
    panel->CloseBtn =
        engine::Ref<engine::Button>(MakeButton("CloseBtn", panelNode, at(950, 340), {110, 110}, "X", {}));
    MakeButton("BtnAddCoins", panelNode, at(320, 500), {400, 120}, "+1000 coins", call(&GMPanel::AddCoins));
    MakeButton("BtnAddDiamonds", panelNode, at(760, 500), {400, 120}, "+100 diamonds",
               call(&GMPanel::AddDiamonds));
    // The item and level buttons pass an empty action because their commands take a step, which
    // the call helper cannot supply.
    engine::Button* prev = MakeButton("BtnPrevItem", panelNode, at(170, 650), {120, 120}, "<", {});
    prev->onClick.AddListener(panelNode, [p] {
        if (GMPanel* g = p.Get()) g->SelectItem(-1);
    });
    engine::Node* item = Box("ItemText", panelNode, at(540, 650), {560, 120});
    panel->itemText = engine::Ref<engine::Label>(Text(item, "-", 34));
    engine::Button* next = MakeButton("BtnNextItem", panelNode, at(910, 650), {120, 120}, ">", {});
    next->onClick.AddListener(panelNode, [p] {
        if (GMPanel* g = p.Get()) g->SelectItem(1);
    });
    engine::Button* down = MakeButton("BtnLevelDown", panelNode, at(320, 800), {400, 120}, "level -1", {});
    down->onClick.AddListener(panelNode, [p] {
        if (GMPanel* g = p.Get()) g->ChangeLevel(-1);
    });
    engine::Button* up = MakeButton("BtnLevelUp", panelNode, at(760, 800), {400, 120}, "level +1", {});
    up->onClick.AddListener(panelNode, [p] {
        if (GMPanel* g = p.Get()) g->ChangeLevel(1);
    });
    MakeButton("BtnFinishDay", panelNode, at(320, 950), {400, 120}, "finish the day",
               call(&GMPanel::FinishDay));
    MakeButton("BtnNextDay", panelNode, at(760, 950), {400, 120}, "clock +1 day", call(&GMPanel::JumpDay));
    MakeButton("BtnUnlockAll", panelNode, at(320, 1100), {400, 120}, "unlock all", call(&GMPanel::UnlockAll));
    MakeButton("BtnStats", panelNode, at(760, 1100), {400, 120}, "frame stats", call(&GMPanel::ToggleStats));
    engine::Node* stats = Box("Stats", panelNode, at(540, 1240), {880, 90});
    panel->statsText = engine::Ref<engine::Label>(Text(stats, "", 32));
    stats->SetActive(false);

    // GMManager's OnStart and its show functions work through these three references; while one is
    // unset, its part is skipped.
    gm->Canvas = engine::Ref<engine::Node>(content);
    gm->GMButton = engine::Ref<engine::Node>(buttonNode);
    gm->GMPanel = engine::Ref<engine::Node>(panelNode);
    // The panel starts closed, which matches the state ShowGMButton sets.
    panelNode->SetActive(false);
    e->Scenes().KeepAcrossScenes(root);
}

}  // namespace Chaatara::Game
#endif
