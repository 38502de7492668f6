#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SimOptions.h"

namespace engine {
class Node;
}

namespace Chaatara::Game {
class Customer;
}  // namespace Chaatara::Game

namespace sim {

// The finger the station steps use: a tap on a node, a drag from a node to
// another. Each is false when it could not start (a node not on screen).
struct KitchenHands {
    std::function<bool(engine::Node* node, const char* what)> tap;
    std::function<bool(engine::Node* from, engine::Node* to, const char* what)> drag;
    // Clockwise around `centre` from `handle`, `turns` times.
    std::function<bool(engine::Node* centre, engine::Node* handle, float turns, const char* what)> turn;
    // From the node's centre, a slide's length that way (Up: up the screen).
    std::function<bool(engine::Node* node, SlideDirection way, const char* what)> slide;
};

// One step at the curry and tea stations of the cooking scene, the most
// useful first: tea to a customer who wants it, curry onto the tray, the pot
// filled from the board, the board chopped or filled, a cup brewed. False
// when none of them is to be done now. `waiting` are the waiting customers,
// the least patient first.
bool PlayCurryAndTea(const KitchenHands& hands, const std::vector<Chaatara::Game::Customer*>& waiting,
                     engine::Node* trayNode);

// The other families of the kitchen, one file each (AutoMeat.cpp,
// AutoPancake.cpp, AutoCrisp.cpp). Each is one step, false when there is
// nothing of its kind to do now. In the order the kitchen asks for them:
// what goes onto the tray before it is handed over,
bool PancakeToTray(const KitchenHands& hands, const std::vector<Chaatara::Game::Customer*>& waiting,
                   engine::Node* trayNode);
bool IceCreamToTray(const KitchenHands& hands, const std::vector<Chaatara::Game::Customer*>& waiting,
                    engine::Node* trayNode);
// finished dishes handed to a customer who wants them,
bool DeliverSkewers(const KitchenHands& hands, const std::vector<Chaatara::Game::Customer*>& waiting);
bool DeliverCrispBalls(const KitchenHands& hands, const std::vector<Chaatara::Game::Customer*>& waiting);
// and, after the curry and the tea, one cooking step of each family (the meat
// family also fills the meat pot and puts its curry onto the tray).
bool CookMeat(const KitchenHands& hands, const std::vector<Chaatara::Game::Customer*>& waiting,
              engine::Node* trayNode);
bool CookPancakes(const KitchenHands& hands, const std::vector<Chaatara::Game::Customer*>& waiting);
bool CookCrispBallsAndIceCream(const KitchenHands& hands,
                               const std::vector<Chaatara::Game::Customer*>& waiting);

// What the kitchen of the cooking scene is built to make: the equipment
// whose pieces stand in the scene with their component and whose inputs a
// storage or another such piece supplies, and the ingredients they take and
// make.
struct KitchenPieces {
    std::set<int32_t> equipment;
    std::set<int32_t> ingredients;
    bool Empty() const { return equipment.empty(); }
};

// Reads the pieces from the loaded cooking scene (Kitchen/Stations and
// Kitchen/Storages, shown or not) and the equipment table. Empty outside it.
KitchenPieces ReadKitchenPieces();

// One level to buy in the kitchen list.
struct Upgrade {
    enum class Kind { Equipment, Ingredient };
    Kind kind = Kind::Equipment;
    int32_t id = 0;
    int32_t level = 0;  // the level it reaches
    int32_t price = 0;  // coins; 0 for a free level
    // "equipment", "ingredient": the kind in the purchase line.
    const char* KindName() const { return kind == Kind::Equipment ? "equipment" : "ingredient"; }
    // The row of the kitchen list that shows it: "Equipment1011".
    std::string RowName() const;
};

// The next levels of the pieces that are priced in coins alone, cheapest
// first (then equipment before ingredients, then by id); pieces at their top
// level and those in `skip` are left out.
std::vector<Upgrade> UpgradeChoices(const KitchenPieces& pieces,
                                    const std::set<std::pair<int, int32_t>>& skip);

// One level of a decoration of the outside scene and its price.
struct DecorationUpgrade {
    int32_t id = 0;
    int32_t level = 0;  // the level it reaches
    int32_t coins = 0, diamonds = 0;
};

// The next levels of the decorations whose price is in coins and
// diamonds alone, those in `skip` and at their top left out; the fewest
// diamonds first, then the fewest coins, then by id.
std::vector<DecorationUpgrade> DecorationChoices(const std::set<int32_t>& skip);

// The level the save holds now for the piece.
int32_t CurrentLevel(Upgrade::Kind kind, int32_t id);

// The tea pot's steps: a full cup carried to a customer who wants tea; a
// cup brewed while more tea is wanted than the pot holds.
bool DeliverTea(const KitchenHands& hands, const std::vector<Chaatara::Game::Customer*>& waiting);
bool BrewTea(const KitchenHands& hands, const std::vector<Chaatara::Game::Customer*>& waiting);
// Before a brew, once the masala grinder is shown: a portion of masala into
// the pot, or the crank turned to grind one.
bool AddMasala(const KitchenHands& hands, const std::vector<Chaatara::Game::Customer*>& waiting);

}  // namespace sim
