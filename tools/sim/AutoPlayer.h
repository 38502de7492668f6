#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "AutoPlan.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}

namespace Chaatara::Game {
class Customer;
}  // namespace Chaatara::Game

namespace sim {

// Plays working days through the touch input a finger uses: it reads what
// the kitchen and the customers show (orders, equipment state, the tray's
// contents), picks the next step and touches the screen points of the scene
// nodes it needs. From the main screen it starts a day, plays it, prints the
// day's line and closes the result, `days` times; then the run is over. A
// welcome-back window on the way is collected first.
// With `upgrade`, after every day (the last one too) it claims every waiting
// reward of the tasks screen's tasks and achievements pages, then goes to the
// kitchen list and buys, by taps in the list and its upgrade window, the
// cheapest next level of a piece the kitchen is built to use, again while the
// coins allow; then, outside, the next levels of the decorations that the
// coins and diamonds pay for, the fewest diamonds first.
class AutoPlayer {
public:
    AutoPlayer(int days, bool upgrade);

    // Called before every frame: moves the finger under way or plans the next step.
    void BeforeFrame();
    // Every recorded log line (the settlements of the day are summed from them).
    void OnLogEntry(std::string_view entry);
    // Every day asked for has been played and the main screen is back.
    bool Finished() const { return _finished; }
    int DaysPlayed() const { return _daysPlayed; }

private:
    // One finger's gesture, from a screen point to another over `seconds`.
    struct Gesture {
        std::string what;  // for the log line
        engine::Vec2 from{}, to{};
        double seconds = 0;  // 0: a tap (up on the next frame)
        double startedAt = 0;
        bool down = false;
        // A turn: clockwise around `to` from `from`, `turns` times.
        float turns = 0;
        engine::Vec2 last{};  // where the finger is
    };
    void StartGesture(Gesture g);
    void StepGesture();

    // The day screen: one step of the kitchen, or none to do now.
    void PlayKitchen();
    // Keeps the day's tallies from the customers at the spots.
    void WatchCustomers();
    // The result is open: the day line, then the close button.
    void FinishDay();
    // One step of the shopping between days; `_shopDone` once it is over.
    void Shop();
    // The steps of the shopping in its parts; each moves `_shopStep` on when its part is over.
    void ClaimRewards();
    void BuyDecorations();
    void LeaveShopping();
    // Moves the kitchen list on by less than half a view (from the top again at its
    // end); false once it went through the list twice.
    bool ScrollTowards();
    // The open upgrade window is the one of that item.
    static bool WindowShows(const Upgrade& u);

    bool TapView(const std::string& view, const std::string& node, const std::string& what);
    bool TouchNode(engine::Node* node, const std::string& what);
    bool DragNodes(engine::Node* from, engine::Node* to, const std::string& what);
    bool Slide(engine::Node* node, SlideDirection way, const std::string& what);
    bool Turn(engine::Node* centre, engine::Node* handle, float turns, const std::string& what);

    int _days = 1;
    int _daysPlayed = 0;
    bool _finished = false;
    bool _inDay = false;     // a day was started and its line is not printed yet
    bool _lineDone = false;  // the line of the day whose result shows is printed
    double _nextStepAt = 0;  // a short pause after each gesture, for the scene to answer
    bool _fingerBusy = false;
    Gesture _gesture;

    // Shopping between days.
    bool _upgrade = false;
    bool _shopDone = true;
    bool _shopLeaving = false;
    enum class ShopStep { Rewards, Kitchen, Decorations };
    ShopStep _shopStep = ShopStep::Rewards;
    bool _achievementsPage = false;  // the tasks screen was switched to its achievements
    int _claims = 0;                 // claim taps on this visit of the tasks screen
    int _taskOpenTaps = 0;
    int32_t _coinsBefore = 0, _diamondsBefore = 0;
    std::optional<DecorationUpgrade> _decoration;
    int _decorationTaps = 0;
    double _decorationTappedAt = 0;
    std::set<int32_t> _decorationSkip;
    double _shopStartedAt = 0;
    KitchenPieces _pieces;
    bool _piecesRead = false;
    std::optional<Upgrade> _buying;
    double _buyingSince = 0;
    double _rowTappedAt = -1;  // a row of the list was tapped and its window is not up yet
    bool _upgradeTapped = false;
    int _sweeps = 0;
    int _lastDay = 0;
    std::set<std::pair<int, int32_t>> _skip;

    // Tallies of the day being played.
    int _arrivals = 0;
    int _settled = 0;
    std::map<int32_t, int> _dishes;
    struct Seen {
        engine::Ref<Chaatara::Game::Customer> ref;
        int phase = 0;
        std::map<int32_t, int32_t> wanted;
    };
    std::map<const Chaatara::Game::Customer*, Seen> _seen;
};

}  // namespace sim
