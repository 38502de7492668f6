/*
 * Plays days of the game through injected touches and shops between them. BeforeFrame drives it
 * all: it first moves a gesture that is under way, then waits out any pause, and only then picks
 * one next act from the screen that is ready. In a day that act comes from PlayKitchen; after it
 * FinishDay prints the result and sets up Shop, which goes from rewards to the kitchen list to
 * decorations. A gesture takes several frames, so progress lives in fields, and a step is marked
 * as taken only once its touch has started. Results go to stdout and failed steps to stderr.
 */
#include "AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Script.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/UIManager.h"
#include "game/cooking/ContainerManager.h"
#include "game/cooking/Customer.h"
#include "game/cooking/CustomerManager.h"
#include "game/cooking/ElectricCookerEquipment.h"
#include "game/cooking/GameController.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/Tray.h"
#include "game/data/GameConstant.h"
#include "game/manage/BagManager.h"
#include "game/manage/ManageManager.h"
#include "game/manage/OfflineIncome.h"
#include "game/screens/StartView.h"
#include "game/screens/UpgradeWindow.h"

namespace sim {

namespace {

using Chaatara::Game::ContainerManager;
using Chaatara::Game::Customer;
using Chaatara::Game::CustomerManager;
using Chaatara::Game::ElectricCookerEquipment;
using Chaatara::Game::GameController;
using Chaatara::Game::IngredientIDMap;
using Chaatara::Game::Tray;

// A finger of its own, apart from the mouse's that scripted taps use.
constexpr int kFinger = 7;
// Used for drags and slides alike, whatever the distance.
constexpr double kMoveSeconds = 0.3;
constexpr double kTurnSeconds = 1.0;     // each turn of the crank
constexpr double kSettleSeconds = 0.15;  // after a gesture, before the next is planned
constexpr float kSlidePixels = 200;

const char* const kCooker = "Kitchen/Stations/RiceCooker";
const char* const kRawRice = "Kitchen/Storages/RawRice";
const char* const kTray = "Kitchen/TrayPlace/Tray";

// Unscaled time keeps gestures and pauses at their real length when the game's own clock is slowed
// or stopped.
double Now() {
    return engine::Time::UnscaledTimeSinceStart() + 1e-9;
}

// A node that is hidden or about to be destroyed counts as absent. Nodes are looked up again for
// each step, so no pointer is held from one frame to the next.
engine::Node* SceneNode(const char* path) {
    engine::Engine* e = engine::Engine::Current();
    engine::Node* n = e ? FindSceneNode(*e, path) : nullptr;
    return n && n->ActiveInHierarchy() && !n->IsDestroyRequested() ? n : nullptr;
}

template <typename T>
T* ComponentAt(engine::Node* node) {
    // Passing null through lets callers hand over a SceneNode result without testing it first.
    if (!node) return nullptr;
    if (T* c = node->GetComponent<T>()) return c;
    return node->GetComponentInChildren<T>();
}

// Servings of `foodId` the customer still wants (0 unless waiting).
int32_t Wanted(const Customer& c, int32_t foodId) {
    // The phase is checked again here, so a customer who is no longer waiting is never given the
    // tray.
    if (!c.IsWaiting()) return 0;
    const auto& maps = c.GetOrder().GetFoodMaps();
    const auto it = maps.find(foodId);
    return it == maps.end() ? 0 : it->second;
}

std::vector<Customer*> WaitingCustomers() {
    std::vector<Customer*> out;
    if (!CustomerManager::HasInstance()) return out;
    for (Customer* c : CustomerManager::Instance()->CustomersAtSpots())
        if (c->IsWaiting() && c->GetNode() && c->GetNode()->ActiveInHierarchy()) out.push_back(c);
    // The least patient first: the one whose bar is lowest is served first.
    std::sort(out.begin(), out.end(), [](const Customer* a, const Customer* b) {
        // Compares the time left, not the time waited: 20 of 30 seconds gone leaves 10 and comes
        // before 5 of 20 gone, which leaves 15.
        return a->WaitTime() - a->WaitTimer() < b->WaitTime() - b->WaitTimer();
    });
    return out;
}

int32_t PropCount(int32_t id) {
    return BagManager::HasInstance() ? BagManager::Instance()->GetPropCount(id) : 0;
}

// The open upgrade window is the one of that decoration.
bool DecorationShows(int32_t id) {
    // Kind and id are both compared, since the same window also serves equipment and ingredients,
    // whose ids could be equal. No window at all counts as not showing.
    auto* logic = Orlenta::UIManager::Instance()->GetViewLogic("UpgradeWindow");
    engine::Node* root = logic ? logic->Instance() : nullptr;
    const auto* window = root ? root->GetComponent<Chaatara::Game::UpgradeWindow>() : nullptr;
    return window && window->_curInfo.itemType == Chaatara::Game::EUpgradeItem::Aroundings &&
           window->_curInfo.id == id;
}

// The path under the start view of the button over that decoration; empty when it has none.
std::string DecorationButton(int32_t id) {
    auto* logic = Orlenta::UIManager::Instance()->GetViewLogic("StartView");
    engine::Node* root = logic ? logic->Instance() : nullptr;
    const auto* view = root ? root->GetComponent<Chaatara::Game::StartView>() : nullptr;
    if (!view) return {};
    // The two lists run in parallel, and the loop stops at the end of the shorter one. A matching
    // id whose button is missing is passed over, so the result can be empty although the id is
    // listed.
    for (size_t i = 0; i < view->_aroundingsIds.size() && i < view->_btnAroundings.size(); ++i) {
        const engine::Button* button = view->_btnAroundings[i].Get();
        if (view->_aroundingsIds[i] == id && button && button->GetNode()) return button->GetNode()->Name();
    }
    return {};
}

}  // namespace

// A count of 0 or less still plays one day.
AutoPlayer::AutoPlayer(int days, bool upgrade) : _days(std::max(1, days)), _upgrade(upgrade) {}

// Sends the touch down at once; the moves and the release follow from StepGesture in later frames.
// There is one finger and one _gesture, so this may only be called while the finger is free. That
// is why callers return as soon as a gesture has started.
void AutoPlayer::StartGesture(Gesture g) {
    g.startedAt = Now();
    g.down = true;
    engine::Input::InjectTouch(kFinger, engine::TouchPhase::Began, g.from.x, g.from.y);
    _gesture = std::move(g);
    _fingerBusy = true;
}

void AutoPlayer::StepGesture() {
    Gesture& g = _gesture;
    // The share of the gesture done so far: 0.15 seconds into a drag of 0.3 gives 0.5, the point
    // halfway. A tap has 0 seconds and is complete at once, which also avoids dividing by zero.
    const double f = g.seconds <= 0 ? 1.0 : std::min(1.0, (Now() - g.startedAt) / g.seconds);
    engine::Vec2 p = g.from + (g.to - g.from) * static_cast<float>(f);
    if (g.turns > 0) {
        // Clockwise on the screen: with y growing down the angle grows.
        const engine::Vec2 arm = g.from - g.to;
        // A quarter of the way through two turns, 0.25 * 2 * 6.283 adds 3.14, half a circle from
        // where the handle started.
        const float a = std::atan2(arm.y, arm.x) + static_cast<float>(f) * g.turns * 6.28318530718f;
        p = g.to + engine::Vec2{std::cos(a), std::sin(a)} * arm.Length();
    }
    if (g.seconds > 0 && f < 1.0) {
        engine::Input::InjectTouch(kFinger, engine::TouchPhase::Moved, p.x, p.y);
        return;
    }
    if (g.seconds > 0 && g.down) {
        // The last move, then up on the next frame where it ended.
        engine::Input::InjectTouch(kFinger, engine::TouchPhase::Moved, p.x, p.y);
        // The end point is kept for the release in the next frame. Without it a turn would be
        // recalculated and could be let go elsewhere.
        g.last = p;
        g.down = false;
        return;
    }
    // A tap has no moves: it goes down in StartGesture and comes up here on the next step, at the
    // same point.
    if (g.seconds <= 0) g.last = g.from;
    engine::Input::InjectTouch(kFinger, engine::TouchPhase::Ended, g.last.x, g.last.y);
    // Only now may another gesture be planned, and not before the settling time is over, so the
    // game can react to this one first.
    _fingerBusy = false;
    _nextStepAt = Now() + kSettleSeconds;
}

// False means that no touch was sent. Callers change their own state only on true, so a failed tap
// is simply tried again on a later pass.
bool AutoPlayer::TapView(const std::string& view, const std::string& node, const std::string& what) {
    float x = 0, y = 0;
    if (!ViewNodeCentre(view, node, x, y)) return false;
    StartGesture({what, {x, y}, {x, y}, 0, 0, false});
    return true;
}

bool AutoPlayer::TouchNode(engine::Node* node, const std::string& what) {
    engine::Vec2 p{};
    if (!node || !NodeScreenPoint(*node, p)) return false;
    StartGesture({what, p, p, 0, 0, false});
    return true;
}

// Both ends are fixed when the drag starts. A target that moves during the 0.3 seconds is not
// followed.
bool AutoPlayer::DragNodes(engine::Node* from, engine::Node* to, const std::string& what) {
    engine::Vec2 a{}, b{};
    if (!from || !to || !NodeScreenPoint(*from, a) || !NodeScreenPoint(*to, b)) return false;
    StartGesture({what, a, b, kMoveSeconds, 0, false});
    return true;
}

bool AutoPlayer::Turn(engine::Node* centre, engine::Node* handle, float turns, const std::string& what) {
    engine::Vec2 c{}, h{};
    // A handle less than one unit from the centre gives no usable direction to turn from.
    if (!centre || !handle || !NodeScreenPoint(*centre, c) || !NodeScreenPoint(*handle, h) ||
        (h - c).Length() < 1)
        return false;
    // The handle goes in as the start and the centre as the end, which is how StepGesture reads a
    // gesture with turns. Three turns take three seconds.
    Gesture g{what, h, c, turns * kTurnSeconds, 0, false};
    g.turns = turns;
    StartGesture(g);
    return true;
}

bool AutoPlayer::Slide(engine::Node* node, SlideDirection way, const std::string& what) {
    // Indexed by the number of the SlideDirection value, so the order up, down, left, right has to
    // stay in step with that enum. A slide down from (300, 400) ends at (300, 600).
    static constexpr engine::Vec2 kWays[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // y grows down
    engine::Vec2 a{};
    if (!node || !NodeScreenPoint(*node, a)) return false;
    StartGesture({what, a, a + kWays[static_cast<int>(way)] * kSlidePixels, kMoveSeconds, 0, false});
    return true;
}

void AutoPlayer::OnLogEntry(std::string_view entry) {
    static constexpr std::string_view kSettle = "Settle Account: ";
    // Entries outside a day are ignored, so they cannot add to its total.
    if (!_inDay) return;
    const size_t at = entry.find(kSettle);
    // At most 12 characters after the marker are copied, as atoi needs a terminated string, and it
    // stops at the first one that is not part of a number: "Settle Account: 45 x" adds 45.
    // FinishDay uses the sum only when there is no controller to ask.
    if (at != std::string_view::npos)
        _settled += std::atoi(std::string(entry.substr(at + kSettle.size(), 12)).c_str());
}

// Counts arrivals and dishes handed over by comparing each customer with what was noted at the
// last look. Looks are not made every frame, as BeforeFrame returns early during gestures and
// pauses, so one difference can cover several servings.
void AutoPlayer::WatchCustomers() {
    if (!CustomerManager::HasInstance()) return;
    // Customers at the spots now, and those seen before (a served one leaves its spot at once).
    std::vector<Customer*> now = CustomerManager::Instance()->CustomersAtSpots();
    // Known customers are added to `now` and not to _seen, because the map must not change while
    // it is being walked.
    for (auto& [customer, seen] : _seen)
        if (Customer* alive = seen.ref.Get(); alive && std::find(now.begin(), now.end(), alive) == now.end())
            now.push_back(alive);
    for (Customer* c : now) {
        Seen& seen = _seen[c];
        seen.ref = c;
        // The phase seen now is stored only at the end of the pass; until then seen.phase is the
        // one from the last look.
        const int phase = static_cast<int>(c->GetPhase());
        const bool present =
            c->GetPhase() == Customer::Phase::Walking || c->GetPhase() == Customer::Phase::Waiting;
        const bool wasPresent = seen.phase == static_cast<int>(Customer::Phase::Walking) ||
                                seen.phase == static_cast<int>(Customer::Phase::Waiting);
        // Going from walking to waiting is not a second arrival. A customer object that comes back
        // after leaving is one, and its old order is forgotten so that it cannot count as served.
        if (present && !wasPresent) {
            ++_arrivals;
            seen.wanted.clear();
        }
        // Servings the order no longer wants were handed over.
        const auto& maps = c->GetOrder().GetFoodMaps();
        if (seen.phase == static_cast<int>(Customer::Phase::Waiting))
            for (const auto& [food, count] : seen.wanted) {
                // A dish that has vanished from the order counts as none left: 3 wanted before and
                // 1 now adds 2. An order that grew adds nothing.
                const auto it = maps.find(food);
                const int32_t left = it == maps.end() ? 0 : it->second;
                if (left < count) _dishes[food] += count - left;
            }
        // Must come after the comparison, which would otherwise find no difference.
        seen.wanted = maps;
        seen.phase = phase;
    }
}

// Starts one gesture at most. The order of the attempts is their priority, and the first that
// starts ends the pass; the next pass judges the kitchen afresh.
void AutoPlayer::PlayKitchen() {
    // Read once a day, while the cooking scene is loaded. Shop relies on the stored pieces later,
    // when other screens are up.
    if (!_piecesRead) {
        _pieces = ReadKitchenPieces();
        _piecesRead = true;
    }
    const std::vector<Customer*> waiting = WaitingCustomers();
    engine::Node* trayNode = SceneNode(kTray);
    Tray* tray = ComponentAt<Tray>(trayNode);
    engine::Node* cookerNode = SceneNode(kCooker);
    auto* cooker = ComponentAt<ElectricCookerEquipment>(cookerNode);

    // The entries are matched by position, so they have to follow the order of the fields in
    // KitchenHands: tap, drag, turn, slide. Each passes on whether its gesture started, so a
    // station can try something else after a false.
    const KitchenHands hands{
        [this](engine::Node* node, const char* what) { return TouchNode(node, what); },
        [this](engine::Node* from, engine::Node* to, const char* what) { return DragNodes(from, to, what); },
        [this](engine::Node* centre, engine::Node* handle, float turns, const char* what) {
            return Turn(centre, handle, turns, what);
        },
        [this](engine::Node* node, SlideDirection way, const char* what) { return Slide(node, way, what); }};
    // A pancake piece ready on the board goes onto the tray before rice would.
    if (PancakeToTray(hands, waiting, trayNode)) return;

    // Dishes on the tray (the curries) are wanted: rice goes with them.
    int32_t trayDishesWanted = 0;
    // Counts servings and not customers: one order for two of dish 1001 and one of 1003 adds 3.
    for (Customer* c : waiting)
        for (const auto& [food, count] : c->GetOrder().GetFoodMaps())
            if (food >= 1001 && food <= 1003) trayDishesWanted += count;
    // The drag stands last in the condition, so it starts only when the tray, the cooked rice and
    // the tray's contents all allow it.
    if (tray && !tray->IsDragging() && cooker && trayDishesWanted > 0 && cooker->outputNum > 0 &&
        ContainerManager::Instance()->IsCompatible(tray->id, tray->receiveIngredientIds,
                                                   IngredientIDMap::Rice) &&
        DragNodes(cookerNode, trayNode, "rice to the tray"))
        return;

    if (IceCreamToTray(hands, waiting, trayNode)) return;

    // A tray that is a dish goes to the first customer who still wants it.
    if (tray && !tray->IsDragging()) {
        // With 0 the contents do not make a dish yet, and the tray stays for further ingredients.
        // The customers are sorted, so the least patient one who wants the dish gets it.
        const int32_t dish = tray->GetFoodId();
        if (dish != 0)
            for (Customer* c : waiting)
                if (Wanted(*c, dish) > 0 && DragNodes(trayNode, c->GetNode(), "tray to a customer")) return;
    }

    // The `||` stops at the first call that started a gesture, so a second one cannot overwrite
    // it.
    if (DeliverSkewers(hands, waiting) || DeliverCrispBalls(hands, waiting)) return;
    if (PlayCurryAndTea(hands, waiting, trayNode)) return;
    if (CookMeat(hands, waiting, trayNode) || CookPancakes(hands, waiting) ||
        CookCrispBallsAndIceCream(hands, waiting))
        return;

    // The rice cooker: raw rice in, a slide down to cook.
    if (!cooker || cooker->IsBusy()) return;
    // Filling and cooking take two passes: the tap on raw rice comes first, and once the cooker
    // holds the rice this slide starts it.
    if (cooker->haveRawRice) {
        Slide(cookerNode, SlideDirection::Down, "slide the cooker down");
        return;
    }
    // If the storage is not shown the node is null, the touch fails quietly and a later pass tries
    // again.
    if (cooker->IsFree()) TouchNode(SceneNode(kRawRice), "raw rice");
}

// Prints the line of the day once and resets all the shopping state. Purchases made afterwards are
// not in the figures, as coins and diamonds are read before shopping starts.
void AutoPlayer::FinishDay() {
    GameController* controller = GameController::Current();
    // The values after the colons are fallbacks for when no controller is left: the count of days
    // played, no customers served and the revenue gathered from the log.
    const int day = controller ? controller->Day() : _daysPlayed + 1;
    const int served = controller ? controller->GetCustomers() : 0;
    const int revenue = controller ? controller->GetCoins() : _settled;
    const int coins = PropCount(GameConstant::Prop::CoinID);
    const int diamonds = PropCount(GameConstant::Prop::DiamondID);
    // Builds a list such as "1001:2,1003:1", and leaves it empty when nothing was handed over.
    std::string dishes;
    for (const auto& [food, count] : _dishes)
        if (count > 0)
            dishes += (dishes.empty() ? "" : ",") + std::to_string(food) + ":" + std::to_string(count);
    // Lost customers are arrivals less those served: 12 and 9 give 3. The result is kept at 0 or
    // above if the controller counts more than were seen arriving.
    std::printf("autoplay: day=%d served=%d lost=%d revenue=%d coins=%d diamonds=%d dishes=%s\n", day, served,
                std::max(0, _arrivals - served), revenue, coins, diamonds, dishes.c_str());
    std::fflush(stdout);
    ++_daysPlayed;
    _lastDay = day;
    // Stops BeforeFrame from coming back here while the result screen is still open.
    _lineDone = true;
    // The shopping follows the last day too: a run of one day a calendar day shops.
    _shopDone = !_upgrade;
    _shopLeaving = false;
    _shopStep = ShopStep::Rewards;
    _achievementsPage = false;
    _claims = _taskOpenTaps = 0;
    // ClaimRewards subtracts these balances to report what the rewards brought in.
    _coinsBefore = coins;
    _diamondsBefore = diamonds;
    _decoration.reset();
    // The time limit in Shop runs from here, so it includes closing the result screen.
    _shopStartedAt = Now();
}

// Moves the kitchen list one step and returns true while a further look is worthwhile. False means
// there is nothing to scroll or the list has been swept to its end twice.
bool AutoPlayer::ScrollTowards() {
    if (!ViewReady("ManageView")) return false;
    engine::Node* root = Orlenta::UIManager::Instance()->GetViewLogic("ManageView")->Instance();
    engine::Node* list = root->Find("Panel/List");
    auto* scroll = list ? list->GetComponent<engine::ScrollView>() : nullptr;
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    engine::RectTransform* view = scroll ? scroll->ViewRect() : nullptr;
    // The list makes rows only for what shows: it is moved until the row comes.
    if (!content || !view) return false;
    // The height that does not fit into the view, and so the distance between position 1 at the
    // top and 0 at the bottom.
    const float hidden = content->Rect().height - view->Rect().height;
    if (hidden <= 0 || _sweeps > 1) return false;
    const float at = scroll->NormalizedPosition().y;
    if (at <= 0.001f) {
        // At the bottom without the row: once more from the top.
        ++_sweeps;
        // The first sweep starts wherever the list happens to stand, so rows above that point are
        // only found by this second one.
        if (_sweeps <= 1) scroll->SetVerticalNormalizedPosition(1);
        _nextStepAt = Now() + 0.1;
        return _sweeps <= 1;
    }
    // Less than half a view a step, each step given time for the list to make its rows.
    scroll->SetVerticalNormalizedPosition(std::max(0.0f, at - 0.4f * view->Rect().height / hidden));
    _nextStepAt = Now() + 0.1;
    return true;
}

// Guards against buying the wrong item: BtnUpgrade is tapped only when the window shows the chosen
// kind and id.
bool AutoPlayer::WindowShows(const Upgrade& u) {
    auto* logic = Orlenta::UIManager::Instance()->GetViewLogic("UpgradeWindow");
    engine::Node* root = logic ? logic->Instance() : nullptr;
    const auto* window = root ? root->GetComponent<Chaatara::Game::UpgradeWindow>() : nullptr;
    if (!window) return false;
    const auto kind = u.kind == Upgrade::Kind::Equipment ? Chaatara::Game::EUpgradeItem::Equipment
                                                         : Chaatara::Game::EUpgradeItem::Ingredient;
    return window->_curInfo.itemType == kind && window->_curInfo.id == u.id;
}

void AutoPlayer::Shop() {
    // A way through the windows that does not end: the next day starts without more shopping.
    if (Now() - _shopStartedAt > 180 && !_shopLeaving) {
        // Reached once per shopping trip, as the flag set below keeps the test from passing again.
        // From then on LeaveShopping only closes screens.
        std::fprintf(stderr, "autoplay: the shopping after day %d did not end; going on\n", _lastDay);
        _buying.reset();
        _decoration.reset();
        _shopLeaving = true;
    }
    if (_shopLeaving) {
        LeaveShopping();
        return;
    }
    if (_shopStep == ShopStep::Rewards) {
        ClaimRewards();
        return;
    }
    if (_shopStep == ShopStep::Decorations) {
        BuyDecorations();
        return;
    }
    const int32_t coins = PropCount(GameConstant::Prop::CoinID);
    // The list is built anew on each call, so levels just bought and items just skipped are taken
    // into account. It is sorted by price, so no result means that even the cheapest offer costs
    // too much.
    auto affordable = [this, coins]() -> std::optional<Upgrade> {
        for (const Upgrade& u : UpgradeChoices(_pieces, _skip))
            if (u.price <= coins) return u;
        return std::nullopt;
    };
    // Tested before the kitchen list because it opens over that list.
    if (ViewReady("UpgradeWindow")) {
        // The tap on the row has been answered, so the next row need not wait out the time allowed
        // for opening.
        _rowTappedAt = -1;
        // A window of another item (a tap on a row that came late) is closed unused.
        if (_buying && !WindowShows(*_buying)) {
            _upgradeTapped = false;
            if (TapView("UpgradeWindow", "BtnClose", "close the upgrade")) _nextStepAt = Now() + 0.5;
            return;
        }
        // Comes one pass after the buy button was tapped. The saved level decides whether the
        // purchase went through, not the tap.
        if (_buying && _upgradeTapped) {
            if (CurrentLevel(_buying->kind, _buying->id) >= _buying->level) {
                std::printf("autoplay-upgrade: day=%d %s:%d level=%d price=%d\n", _lastDay,
                            _buying->KindName(), _buying->id, _buying->level, _buying->price);
                std::fflush(stdout);
            } else {
                std::fprintf(stderr, "autoplay: %s:%d was not bought\n", _buying->KindName(), _buying->id);
                // Without this the same item would be chosen again at once. No step here takes it
                // out again, so later days pass it over too.
                _skip.insert({static_cast<int>(_buying->kind), _buying->id});
            }
            _buying.reset();
            _upgradeTapped = false;
        } else if (_buying && !_shopLeaving) {
            // The window stays open after this tap, so that the next pass can check the level.
            if (TapView("UpgradeWindow", "BtnUpgrade", "buy")) _upgradeTapped = true;
            return;
        }
        if (TapView("UpgradeWindow", "BtnClose", "close the upgrade")) _nextStepAt = Now() + 0.5;
        return;
    }
    if (ViewReady("ManageView")) {
        // The choice is kept until it is bought or given up. Choosing again on each pass would
        // restart the search through the list and its 10 seconds.
        if (!_buying && !_shopLeaving) {
            _buying = affordable();
            _sweeps = 0;
            _buyingSince = Now();
        }
        // Nothing more can be paid for, or is left to buy. The step changes only when the closing
        // tap has started.
        if (!_buying) {
            if (TapView("ManageView", "BtnClose", "close the kitchen list")) {
                _shopStep = ShopStep::Decorations;
                _nextStepAt = Now() + 0.5;
            }
            return;
        }
        // The row was tapped: its window is opening over the list.
        if (_rowTappedAt >= 0 && Now() - _rowTappedAt < 1.5) return;
        // A failed tap means that the row has not been made yet or is out of view, so the list is
        // moved below.
        if (TapView("ManageView", "Panel/List/Content/" + _buying->RowName() + "/Item/Button",
                    "open a row")) {
            _rowTappedAt = Now();
            return;
        }
        // The list fills its rows after it opens: a row that never shows is left out.
        if (!ScrollTowards() && Now() - _buyingSince > 10) {
            // Needs both conditions: scrolling has nothing further to offer and 10 seconds have
            // passed since the item was chosen. ScrollTowards is called first, so the list keeps
            // moving during that time.
            std::fprintf(stderr, "autoplay: no row %s in the kitchen list\n", _buying->RowName().c_str());
            _skip.insert({static_cast<int>(_buying->kind), _buying->id});
            _buying.reset();
        }
        return;
    }
    if (ViewReady("StartView")) {
        if (TapView("StartView", "BtnKitchen", "the start view")) _nextStepAt = Now() + 1.0;
        return;
    }
    if (ViewReady("MainView")) {
        // Saves the trip to the kitchen list when nothing there can be paid for.
        if (!affordable()) {
            _shopStep = ShopStep::Decorations;
            return;
        }
        if (TapView("MainView", "BtnGoToManage", "to the kitchen list")) _nextStepAt = Now() + 1.0;
    }
}

// One tap a pass: the rewards on the first page, then those on the achievements page, then the
// close button. If the screen cannot be opened, the shopping goes on without it.
void AutoPlayer::ClaimRewards() {
    if (ViewReady("TaskView")) {
        // A claimed row hides its button: the first one shown is the next reward.
        if (_claims < 40 && TapView("TaskView", "BtnClaim", "claim a reward")) {
            // Counts taps, over both pages together. At 40 the claiming stops and the steps below
            // still run, so a button that never goes away cannot hold up the shopping.
            ++_claims;
            _nextStepAt = Now() + 0.8;
            return;
        }
        if (!_achievementsPage) {
            if (TapView("TaskView", "Panel/TabAchievements", "the achievements")) {
                // The next pass starts at the claim button again, now on this page.
                _achievementsPage = true;
                _nextStepAt = Now() + 0.8;
            }
            return;
        }
        if (TapView("TaskView", "Panel/BtnClose", "close the tasks")) {
            // The gains are measured from the balances FinishDay stored: 500 coins then and 620
            // now print 120.
            std::printf("autoplay-rewards: day=%d claimed=%d coins=%d diamonds=%d\n", _lastDay, _claims,
                        PropCount(GameConstant::Prop::CoinID) - _coinsBefore,
                        PropCount(GameConstant::Prop::DiamondID) - _diamondsBefore);
            std::fflush(stdout);
            _shopStep = ShopStep::Kitchen;
            _nextStepAt = Now() + 1.0;
        }
        return;
    }
    if (ViewReady("MainView")) {
        // The button is tapped a few times at most; a screen that never opens is left out.
        if (_taskOpenTaps >= 3) {
            std::fprintf(stderr, "autoplay: the tasks screen did not open after day %d\n", _lastDay);
            _shopStep = ShopStep::Kitchen;
            return;
        }
        if (TapView("MainView", "BtnTask", "to the tasks")) {
            // Only taps that started are counted, and each gets 1.5 seconds for the screen to
            // open.
            ++_taskOpenTaps;
            _nextStepAt = Now() + 1.5;
        }
    }
}

void AutoPlayer::BuyDecorations() {
    const int32_t coins = PropCount(GameConstant::Prop::CoinID);
    const int32_t diamonds = PropCount(GameConstant::Prop::DiamondID);
    auto affordable = [this, coins, diamonds]() -> std::optional<DecorationUpgrade> {
        // Both balances have to cover the price. As the list puts the fewest diamonds first, coins
        // are used wherever that is possible.
        for (const DecorationUpgrade& u : DecorationChoices(_decorationSkip))
            if (u.coins <= coins && u.diamonds <= diamonds) return u;
        return std::nullopt;
    };
    // Diamonds are spent once the question is answered.
    if (ViewReady("ConfirmWindow")) {
        // Handled before the upgrade window, whose purchase waits for this answer.
        if (TapView("ConfirmWindow", "BtnConfirm", "spend the diamonds")) _nextStepAt = Now() + 0.8;
        return;
    }
    if (ViewReady("UpgradeWindow")) {
        // A window of something else skips this part and is closed below.
        if (_decoration && DecorationShows(_decoration->id)) {
            // Read on every pass, before and after the tap. A level below the target leads to
            // another tap, three at most with 1.5 seconds between them, and a level that has been
            // reached ends the purchase.
            const int32_t level =
                Chaatara::Manage::ManageManager::Instance()->GetAroundingsLevel(_decoration->id);
            if (level >= _decoration->level) {
                std::printf("autoplay-upgrade: day=%d aroundings:%d level=%d price=%d diamonds=%d\n",
                            _lastDay, _decoration->id, _decoration->level, _decoration->coins,
                            _decoration->diamonds);
                std::fflush(stdout);
                _decoration.reset();
            } else if (_decorationTaps < 3) {
                if (TapView("UpgradeWindow", "BtnUpgrade", "buy a decoration")) {
                    ++_decorationTaps;
                    _nextStepAt = Now() + 1.5;
                }
                return;
            } else {
                std::fprintf(stderr, "autoplay: aroundings:%d was not bought\n", _decoration->id);
                _decorationSkip.insert(_decoration->id);
                _decoration.reset();
            }
        }
        if (TapView("UpgradeWindow", "BtnClose", "close the upgrade")) _nextStepAt = Now() + 0.5;
        return;
    }
    if (ViewReady("StartView")) {
        // Kept while its window is opened and the purchase is checked. A new choice is made only
        // after it was bought or given up.
        if (!_decoration) {
            _decoration = affordable();
            _decorationTaps = 0;
        }
        if (!_decoration) {
            // LeaveShopping then finds the way back to the main screen and ends the shopping
            // there.
            _shopLeaving = true;
            return;
        }
        // The button is covered while a window over the view is still closing: tried again a while.
        const std::string button = DecorationButton(_decoration->id);
        if (button.empty() || !TapView("StartView", button, "a decoration")) {
            // A decoration without a button is given up at once. One whose button cannot be tapped
            // gets ten more attempts or so, half a second apart.
            if (button.empty() || ++_decorationTaps > 10) {
                std::fprintf(stderr, "autoplay: no button over aroundings:%d\n", _decoration->id);
                _decorationSkip.insert(_decoration->id);
                _decoration.reset();
            }
            _nextStepAt = Now() + 0.5;
            return;
        }
        // The counter serves twice: failed tries to press the button above, then purchase taps in
        // the window. It has to start from zero for the second use.
        _decorationTaps = 0;
        _nextStepAt = Now() + 1.5;
        return;
    }
    if (ViewReady("MainView")) {
        if (!affordable()) {
            // Already on the main screen, so there is nothing to close first.
            _shopDone = true;
            return;
        }
        if (TapView("MainView", "BtnGoToManage", "outside")) _nextStepAt = Now() + 1.0;
    }
}

// Closes one screen a pass until the main screen is reached, and buys nothing on the way.
void AutoPlayer::LeaveShopping() {
    if (ViewReady("ConfirmWindow")) {
        // Cancels where BuyDecorations would confirm, so no diamonds are spent once shopping has
        // been given up.
        if (TapView("ConfirmWindow", "BtnCancel", "keep the diamonds")) _nextStepAt = Now() + 0.5;
        return;
    }
    // The window comes before the list it lies over.
    for (const char* view : {"UpgradeWindow", "ManageView"})
        if (ViewReady(view)) {
            if (TapView(view, "BtnClose", "close")) _nextStepAt = Now() + 0.5;
            return;
        }
    if (ViewReady("TaskView")) {
        if (TapView("TaskView", "Panel/BtnClose", "close the tasks")) _nextStepAt = Now() + 0.5;
        return;
    }
    if (ViewReady("StartView")) {
        if (TapView("StartView", "BtnEnter", "the start view")) _nextStepAt = Now() + 1.0;
        return;
    }
    if (ViewReady("MainView")) {
        // Ends the shopping; BeforeFrame can then start the next day or finish.
        _shopDone = true;
        _shopLeaving = false;
    }
}

// Meant to run once a frame. A gesture under way comes first and blocks everything else, as the
// game must see its moves and its release without other touches in between.
void AutoPlayer::BeforeFrame() {
    if (_finished) return;
    if (_fingerBusy) {
        StepGesture();
        return;
    }
    if (Now() < _nextStepAt) return;

    // Back after a time away: what the decorations gathered meanwhile is taken first.
    if (!_inDay && ViewReady("WelcomeBackView")) {
        // Read before the tap, because collecting takes the amount away.
        const Chaatara::Manage::OfflineIncome pending =
            Chaatara::Manage::OfflineCollector::HasInstance()
                ? Chaatara::Manage::OfflineCollector::Instance()->Pending()
                : Chaatara::Manage::OfflineIncome{};
        if (TapView("WelcomeBackView", "BtnCollect", "collect")) {
            if (pending.Any()) {
                std::printf("autoplay-welcome: coins=%d diamonds=%d\n", pending.coins, pending.diamonds);
                std::fflush(stdout);
            }
            _nextStepAt = Now() + 1.0;
        }
        return;
    }

    if (_inDay && !_lineDone && ViewReady("GameCompleteView")) {
        FinishDay();
        return;
    }
    if (_lineDone) {
        if (ViewReady("MainView")) {
            // Both flags stay set until the main screen is back. After that this same pass goes on
            // to the shopping below.
            _inDay = _lineDone = false;
        } else {
            // Closing goes back to the main screen: one tap, then time for the scene.
            if (TapView("GameCompleteView", "BtnClose", "close the result")) _nextStepAt = Now() + 1.0;
            return;
        }
    }
    if (!_inDay) {
        if (!_shopDone) {
            Shop();
            return;
        }
        if (!ViewReady("MainView")) return;
        // Tested after the shopping, so the last day's coins are spent too before the run ends.
        if (_daysPlayed >= _days) {
            _finished = true;
            return;
        }
        if (TapView("MainView", "BtnStartANewDay", "start a day")) {
            // The counters are cleared only when the start tap went out. Clearing _seen also drops
            // the customers of the day before.
            _inDay = true;
            _arrivals = _settled = 0;
            _dishes.clear();
            _seen.clear();
            _piecesRead = false;
            _nextStepAt = Now() + 1.0;
        }
        return;
    }
    GameController* controller = GameController::Current();
    if (!controller) return;
    // Comes before the kitchen step, and runs even when the game is not playing, so that the last
    // servings of a day are counted as well.
    WatchCustomers();
    if (controller->IsPlaying() && ViewReady("GameView")) PlayKitchen();
}

}  // namespace sim
