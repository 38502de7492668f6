// chaatara-timeline: plays the tables forward day by day with a model player
// and prints what the player can afford when, so that prices can be balanced
// against day lengths and the customers' pace.
//
// The model: every working day lasts its TbDayInfo length; customers arrive
// every Interval seconds of the progress stage that the bought equipment
// levels reach; each customer's order is composed as the order manager does
// (one curry, up to two other dishes by their chances, the price band); a
// share of the customers is served in full, the others pay part of their
// order. After each day the player buys the cheapest purchase it can afford
// and repeats (free levels are taken at once); an item is unlocked only after
// its prerequisites. Daily tasks are drawn per calendar day of several
// working days and paid when what the player did that day reaches them.
// Decorations act as in the game: the string lights shorten the arrival
// interval, the menu board sets the most dishes in an order, and after each
// calendar day the tip jar, cash box and flower pots pay what a night away
// gathers (counted in the "tasks" column). The awning's longer patience is
// not modelled: the serve rate stays as given.
//
//   chaatara-timeline [--tables DIR] [--days N] [--serve-rate F] [--partial F]
//                     [--days-per-calendar-day N] [--extras F] [--serve-seconds S] [--seed N]
//                     [--quiet]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/config/Tables.h"
#include "game/config/UnlockGraph.h"

namespace {

using cfg::ItemKind;
using cfg::ItemRef;

// Prop ids, the two currencies the model tracks. Pay ignores rewards in other props, and Shop
// skips prices in them.
constexpr int32_t kCoin = 1001;
constexpr int32_t kDiamond = 1002;
// Equipment ids, a separate number space from the props above: 1002 is both kDiamond and kGrinder,
// so an id means something only together with the table it is looked up in.
constexpr int32_t kMeatSaucepan = 1005;
constexpr int32_t kGrinder = 1002;
constexpr int32_t kOven = 1009;
constexpr int32_t kPancakeBoard = 1010;
constexpr int32_t kIceCream = 1012;
// Ingredient ids, passed to IngPrice when ServingValue adds up what a dish brings in.
constexpr int32_t kRice = 100004, kPancake = 100007, kIceCreamId = 100010, kMasala = 100011;
constexpr int32_t kVegCurry = 100101, kMeatCurry = 100102, kCrispBall = 100008, kYoghurt = 100001,
                  kChutney = 100002, kTea = 100009, kSkewer = 100103;

// Filled by main before the Model is built. The Model keeps a reference, so the object has to
// outlive it.
struct Options {
    std::string tables;
    int days = 45;
    double serveRate = 0.85;
    // Share of the mean order value that a customer pays when not served in full. With 10
    // customers, an order value of 20 and the defaults, takings are 20 * (8.5 + 1.5 * 0.4) = 182.
    double partial = 0.4;
    // Used as a modulus to find the last working day of a calendar day, so it must not be zero;
    // main raises lower values to 1.
    int daysPerCalendarDay = 2;
    double extras = 0.5;       // share of servings that carry an optional extra or the better base
    double serveSeconds = 10;  // the kitchen's pace: one customer served every so many seconds at best
    unsigned seed = 7;
    bool quiet = false;
};

// A prop of 0 marks a free level. TakeFree tests the prop, not the count.
struct Price {
    int32_t prop = 0;
    int32_t count = 0;
};

// Holds the whole state of one run: levels, purses, counters and the random stream. Run is meant
// to be called once per object, since nothing resets these members.
class Model {
public:
    // Levels start from the Level column of each table. The task pointers in _daily and the two
    // references point into the caller's objects, which must stay alive as long as the model.
    Model(const cfg::Tables& tables, const Options& options)
        : _t(tables), _o(options), _graph(tables), _rng(options.seed) {
        for (const auto& e : _t.TbEquipment().DataList()) _level[Key(ItemKind::Equipment, e.Id)] = e.Level;
        for (const auto& i : _t.TbIngredient().DataList()) _level[Key(ItemKind::Ingredient, i.Id)] = i.Level;
        for (const auto& a : _t.TbAroundings().DataList()) _around[a.Id] = a.Level;
        // The starting purses come from the prop table; a missing row leaves the purse at zero.
        if (auto* coin = _t.TbProp().GetOrDefault(kCoin)) _coins = coin->Count;
        if (auto* diamond = _t.TbProp().GetOrDefault(kDiamond)) _diamonds = diamond->Count;
        for (const auto& t : _t.TbTask().DataList())
            if (t.TaskType == cfg::task::ETaskType::Daily) _daily.push_back(&t);
    }

    void Run() {
        if (!_o.quiet)
            fmt::print("{:>3} {:>5} {:>5} {:>4} {:>6} {:>7} {:>6} {:>8} {:>6}  purchases\n", "day", "len",
                       "every", "cust", "order", "takings", "tasks", "coins", "diam.");
        // Has to come before day 1, because the first day's stage, menu and prices already depend
        // on the free levels.
        TakeFree();
        for (int day = 1; day <= _o.days; ++day) PlayDay(day);
        Summary();
    }

private:
    // Puts equipment and ingredients into one map without collisions: 2^40 lies above every 32-bit
    // id, so equipment 1009 and an ingredient 1009 would get different keys.
    static int64_t Key(ItemKind kind, int32_t id) {
        return (kind == ItemKind::Equipment ? 1LL << 40 : 0) + id;
    }
    // An id that is not in the map counts as level 0, that is, as locked.
    int32_t Level(ItemKind kind, int32_t id) const {
        auto it = _level.find(Key(kind, id));
        return it == _level.end() ? 0 : it->second;
    }
    int32_t EqLevel(int32_t id) const { return Level(ItemKind::Equipment, id); }
    int32_t IngLevel(int32_t id) const { return Level(ItemKind::Ingredient, id); }
    bool EqUnlocked(int32_t id) const { return EqLevel(id) > 0; }

    // The value a decoration's level writes into its parameter; `fallback`
    // while no decoration names it.
    int32_t Param(const std::string& name, int32_t fallback = 0) const {
        // The first decoration with the wanted parameter name decides. The level is the index into
        // its values, so level 0 reads the first value; a level past the end reads the last one,
        // as level 5 with three values gives index 2.
        for (const auto& a : _t.TbAroundings().DataList()) {
            if (a.Levels.ParamName != name) continue;
            const auto& values = a.Levels.Values;
            const auto level = static_cast<size_t>(std::max(0, _around.at(a.Id)));
            return values.empty() ? fallback : values[std::min(level, values.size() - 1)];
        }
        return fallback;
    }

    // Level 1 reads the first row, level 2 the second, and so on, stopping at the last. A locked
    // ingredient also gets the first row's price, so callers must check for themselves whether it
    // can be sold.
    double IngPrice(int32_t id) const {
        const auto* row = _t.TbIngredient().GetOrDefault(id);
        if (!row || row->Levels.empty()) return 0;
        size_t index = static_cast<size_t>(std::max(IngLevel(id) - 1, 0));
        return row->Levels[std::min(index, row->Levels.size() - 1)].Price;
    }

    // Equipment takes precedence: the ingredient is consulted only when the dish names no
    // equipment. A dish that names neither stays off the menu.
    bool FoodUnlocked(const cfg::FoodInfo& f) const {
        if (f.EquipmentId > 0) return EqUnlocked(f.EquipmentId);
        if (f.IngredientId > 0) return IngLevel(f.IngredientId) > 0;
        return false;
    }
    bool FoodUnlocked(int32_t id) const {
        const auto* f = _t.TbFood().GetOrDefault(id);
        return f && FoodUnlocked(*f);
    }
    // The plain list price, with no extras, cut to a whole number after summing. MeanOrderValue
    // steers the composition of orders by it, while income is counted with ServingValue.
    int32_t FoodPrice(int32_t id) const {
        const auto* f = _t.TbFood().GetOrDefault(id);
        if (!f) return 0;
        double sum = 0;
        for (int32_t i : f->IngredientIds) sum += IngPrice(i);
        return static_cast<int32_t>(sum);
    }
    // The chance depends on the level of whatever unlocks the dish, chosen in the same order as in
    // FoodUnlocked. A level without an entry gives 0.
    double Chance(const cfg::FoodInfo& f) const {
        int32_t level = 0;
        if (f.EquipmentId >= 1)
            level = EqLevel(f.EquipmentId);
        else if (f.IngredientId >= 1)
            level = IngLevel(f.IngredientId);
        else
            return 0;
        const float* p = f.FindChance(level);
        return p ? *p : 0;
    }

    // What a served dish pays, with the optional extras the model player adds.
    double ServingValue(int32_t dish) const {
        // Extras enter as an average, not as a draw: with x = 0.5, half of an extra's price is
        // added to each serving.
        const double x = _o.extras;
        double base = IngPrice(kRice);
        // Pancakes replace rice in a share x of the servings, but only where they pay more. Rice
        // at 4 and pancake at 6 with x = 0.5 give 5; a pancake cheaper than rice leaves the base
        // at the rice price.
        if (EqUnlocked(kOven) && EqUnlocked(kPancakeBoard))
            base = (1 - x) * base + x * std::max(base, IngPrice(kPancake));
        const double ice = EqUnlocked(kIceCream) ? x * IngPrice(kIceCreamId) : 0;
        const double masala = EqUnlocked(kGrinder) ? x * IngPrice(kMasala) : 0;
        switch (dish) {
            case 1001:
                return IngPrice(kVegCurry) + base + ice;
            case 1002:
                return IngPrice(kMeatCurry) + base + ice;
            case 1003:
                // Both curries share a single base and a single ice cream, so this is less than
                // the sum of the two cases above.
                return IngPrice(kVegCurry) + IngPrice(kMeatCurry) + base + ice;
            case 1004:
                return IngPrice(kCrispBall) + IngPrice(kYoghurt);
            case 1005:
                return IngPrice(kCrispBall) + IngPrice(kChutney);
            case 1006:
                return IngPrice(kTea) + masala;
            case 1007:
                return IngPrice(kSkewer) + masala;
            default:
                return FoodPrice(dish);
        }
    }

    // One day of orders as the order manager composes them; returns the mean
    // value of an order actually served.
    double MeanOrderValue(int customers) {
        // Avoids the division by zero at the end, and a day without customers draws no random
        // numbers.
        if (customers <= 0) return 0;
        // A set, so that an ingredient used by several unlocked dishes counts once towards the
        // target price.
        std::set<int32_t> distinct;
        for (const auto& f : _t.TbFood().DataList())
            if (FoodUnlocked(f)) distinct.insert(f.IngredientIds.begin(), f.IngredientIds.end());
        double sum = 0;
        for (int32_t id : distinct) sum += IngPrice(id);
        // The band that the running average of order prices is steered into. With a sum of 20, an
        // average below 19 switches to raising and one above 25 to lowering.
        const double minPrice = sum - 1, maxPrice = sum + 5;
        std::uniform_real_distribution<double> uniform(0, 1);
        // The day is simulated this many times and averaged, so that a single lucky draw does not
        // decide the takings.
        const int runs = 200;
        double total = 0;
        for (int run = 0; run < runs; ++run) {
            // Starts afresh for each run, but is reshuffled in place from customer to customer
            // within it.
            std::vector<int32_t> snacks = {1004, 1005, 1006, 1007};
            int genCount = 0;
            double genTotal = 0;
            for (int c = 0; c < customers; ++c) {
                std::map<int32_t, int> order;
                // Reading through operator[] may insert dishes with zero servings; they add
                // nothing to the sums below, which multiply by the count.
                auto crisp = [&] { return order[1004] + order[1005]; };
                auto addFood = [&](int32_t dish, int n) {
                    // The two crisp dishes share one limit of two servings. A request that would
                    // exceed it is dropped whole: with one serving in the order, asking for two
                    // more adds none. Other dishes are cut off at two instead.
                    if ((dish == 1004 || dish == 1005) && n + crisp() > 2) return;
                    order[dish] = std::min(order[dish] + n, 2);
                };
                auto orderPrice = [&] {
                    double p = 0;
                    for (auto [d, n] : order) p += FoodPrice(d) * n;
                    return p;
                };
                auto orderAverage = [&] {
                    int servings = 0;
                    for (auto [d, n] : order) servings += n;
                    return servings ? orderPrice() / servings : 0.0;
                };
                int mode = 0;  // 0 balanced, 1 raise, 2 lower
                // The first customer of a run has no average to compare with and is therefore
                // composed in balanced mode.
                if (genCount > 0) {
                    const double avg = genTotal / genCount;
                    mode = avg < minPrice ? 1 : avg > maxPrice ? 2 : 0;
                }
                // Without the meat saucepan every order starts with dish 1001; with it, the draw
                // picks among 1001, 1002 and 1003.
                if (EqUnlocked(kMeatSaucepan))
                    addFood(1001 + static_cast<int32_t>(_rng() % 3), 1);
                else
                    addFood(1001, 1);
                // The order matters because the loop below stops once enough dishes are picked, so
                // an unshuffled list would favour the first entries.
                for (size_t i = 0; i < snacks.size(); ++i)
                    std::swap(snacks[i], snacks[_rng() % snacks.size()]);
                const double running = genCount ? genTotal / genCount : 0;
                // The menu board: the most dishes in one order, the curry one of them.
                const int maxPicks =
                    std::max(0, Param("OrderCapacity", _t.TbConstant().Data().OrderCapacity) - 1);
                int picks = 0;
                for (int32_t dish : snacks) {
                    const auto* f = _t.TbFood().GetOrDefault(dish);
                    if (f && FoodUnlocked(*f)) {
                        const double p = Chance(*f);
                        bool add = false;
                        // Balanced mode goes by the dish's chance alone. Raising takes a dish
                        // without a draw while the order's average is under the running one, and
                        // lowering stops adding once that average is reached.
                        if (mode == 0)
                            add = uniform(_rng) < p;
                        else if (mode == 1)
                            add = orderAverage() < running || uniform(_rng) < p;
                        else {
                            if (orderAverage() >= running) break;
                            add = uniform(_rng) < p;
                        }
                        if (add) {
                            // One or two servings. The pick counts towards maxPicks even when
                            // addFood drops the request.
                            addFood(dish, 1 + static_cast<int>(_rng() % 2));
                            ++picks;
                        }
                    }
                    if (picks >= maxPicks) break;
                }
                ++genCount;
                // The running average uses list prices, the returned value uses ServingValue;
                // changing the extras therefore alters income but not which dishes are ordered.
                genTotal += orderPrice();
                double value = 0;
                for (auto [d, n] : order) value += ServingValue(d) * n;
                total += value;
            }
        }
        return total / (runs * customers);
    }

    // Progress is the share of purchasable equipment levels already bought, measured from the
    // starting levels: 6 gained of 20 gainable gives 0.3. Ingredients and decorations do not
    // count.
    const cfg::GameProgress* Stage() const {
        int gained = 0, gainable = 0;
        for (const auto& e : _t.TbEquipment().DataList()) {
            gainable += static_cast<int>(e.Levels.size()) - e.Level;
            gained += EqLevel(e.Id) - e.Level;
        }
        const double ratio = gainable > 0 ? static_cast<double>(gained) / gainable : 0;
        const auto& rows = _t.TbGameProgress().DataList();
        // Searches from the back so that the highest threshold reached wins, which relies on rows
        // sorted by rising EquipmentProgress. At 0.3 with thresholds 0, 0.25 and 0.5 the second
        // row is returned. Null means no threshold is reached.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if (it->EquipmentProgress <= ratio) return &*it;
        return nullptr;
    }

    // Group 0 means free. A missing or empty group gives no price, which keeps that level out of
    // the candidates instead of giving it away. Only the first item of a group is charged.
    std::optional<Price> PriceOfGroup(int32_t group) const {
        if (group == 0) return Price{};
        const auto* g = _t.TbConsumeGroup().GetOrDefault(group);
        if (!g || g->Items.empty()) return std::nullopt;
        return Price{g->Items[0].Id, g->Items[0].Count};
    }

    // One next level that could be bought now. The kind tells Apply which counter to raise, as the
    // id alone would be ambiguous.
    struct Candidate {
        std::string name;
        Price price;
        int kind = 0;  // 0 ingredient, 1 equipment, 2 surroundings
        int32_t id = 0;
    };

    std::vector<Candidate> Candidates() const {
        std::vector<Candidate> out;
        // A prerequisite is met at level 1; higher levels of it are not required.
        auto ready = [&](const ItemRef& item) {
            for (const ItemRef& p : _graph.Prerequisites(item))
                if (Level(p.Kind, p.Id) < 1) return false;
            return true;
        };
        for (const auto& e : _t.TbEquipment().DataList()) {
            const int32_t level = EqLevel(e.Id);
            // The current level is the index of the next level's row, so it must be checked
            // against the row count as well as TopLevel.
            if (level >= e.TopLevel() || static_cast<size_t>(level) >= e.Levels.size()) continue;
            // Prerequisites matter for the first unlock only; later levels of something already
            // owned are not held back by them.
            if (level == 0 && !ready({ItemKind::Equipment, e.Id})) continue;
            if (auto p = PriceOfGroup(e.Levels[level].UnlockConsume))
                out.push_back({fmt::format("eq{}->{}", e.Id, level + 1), *p, 1, e.Id});
        }
        for (const auto& i : _t.TbIngredient().DataList()) {
            const int32_t level = IngLevel(i.Id);
            if (level >= i.TopLevel() || static_cast<size_t>(level) >= i.Levels.size()) continue;
            if (level == 0 && !ready({ItemKind::Ingredient, i.Id})) continue;
            if (auto p = PriceOfGroup(i.Levels[level].UnlockConsume))
                out.push_back({fmt::format("ing{}->{}", i.Id, level + 1), *p, 0, i.Id});
        }
        for (const auto& a : _t.TbAroundings().DataList()) {
            const int32_t level = _around.at(a.Id);
            if (level >= a.TopLevel()) continue;
            // Unlike the rows above, Consumes is indexed by the level being bought, hence the + 1.
            // It needs an entry for every level up to TopLevel.
            if (auto p = PriceOfGroup(a.Levels.Consumes[level + 1]))
                out.push_back({fmt::format("deco{}->{}", a.Id, level + 1), *p, 2, a.Id});
        }
        return out;
    }

    // Raises the level but takes no money; Shop charges the purse before calling it.
    void Apply(const Candidate& c) {
        if (c.kind == 1)
            ++_level[Key(ItemKind::Equipment, c.id)];
        else if (c.kind == 0)
            ++_level[Key(ItemKind::Ingredient, c.id)];
        else
            ++_around[c.id];
    }

    void TakeFree() {
        for (bool again = true; again;) {
            again = false;
            // The list is out of date after one Apply, since a level may open others, so the scan
            // starts over after each. It ends because every step raises a level that TopLevel
            // bounds.
            for (const Candidate& c : Candidates())
                if (c.price.prop == 0) {
                    Apply(c);
                    again = true;
                    break;
                }
        }
    }

    std::vector<std::string> Shop(double& spentCoins) {
        std::vector<std::string> bought;
        for (bool again = true; again;) {
            // Repeated before each purchase, because the last one may have met the prerequisites
            // of something free.
            TakeFree();
            again = false;
            std::vector<Candidate> all = Candidates();
            // Compares bare counts across currencies, so a price of 5 diamonds comes before one of
            // 10 coins.
            std::sort(all.begin(), all.end(),
                      [](const Candidate& a, const Candidate& b) { return a.price.count < b.price.count; });
            for (const Candidate& c : all) {
                double& purse = c.price.prop == kDiamond ? _diamonds : _coins;
                if (c.price.prop != kCoin && c.price.prop != kDiamond) continue;
                // Dearer items are still tried after this one, since they may be priced in the
                // other currency. With 30 coins and prices 10, 12 and 15, the first two are bought
                // and 8 coins remain, unless a newly opened level fits.
                if (purse < c.price.count) continue;
                purse -= c.price.count;
                // Only coins count as spending, both for the tasks and in the summary; diamonds
                // just leave the purse.
                if (c.price.prop == kCoin) {
                    spentCoins += c.price.count;
                    _totalSpent += c.price.count;
                }
                Apply(c);
                bought.push_back(c.name);
                again = true;
                break;
            }
        }
        return bought;
    }

    // What the tip jar, the cash box and the flower pots gathered overnight,
    // taken on the next calendar day's first start: a night away fills them.
    double OfflineIncome() {
        // Pays on the last working day of each calendar day: with two per calendar day, on days 2,
        // 4, 6 and so on.
        if (_workDay % _o.daysPerCalendarDay != 0) return 0;
        const double coins = static_cast<double>(Param("CoinAutoCollect")) * Param("CoinStorageDuration");
        // Whole-number division: a parameter of 25 gives 2 diamonds. Without such a decoration the
        // parameter is 0 and nothing is gathered.
        const double diamonds = Param("DiamondStorageDuration") / 10;
        _coins += coins;
        _totalEarned += coins;
        _diamonds += diamonds;
        _totalDiamonds += diamonds;
        _offlineCoins += coins;
        _offlineDiamonds += diamonds;
        return coins;
    }

    // A share below 1 pays the expected value of an uncertain reward, which is why the purses are
    // fractional. Coins are also added to earnedCoins, which the caller must initialise; an
    // unknown group pays nothing.
    void Pay(int32_t dropGroup, double share, double& earnedCoins) {
        const auto* g = _t.TbDropGroup().GetOrDefault(dropGroup);
        if (!g) return;
        for (const auto& item : g->Items) {
            const double amount = item.Count * share;
            if (item.Id == kCoin) {
                _coins += amount;
                earnedCoins += amount;
                _totalEarned += amount;
            } else if (item.Id == kDiamond) {
                _diamonds += amount;
                _totalDiamonds += amount;
            }
        }
    }

    double TaskRewards() {
        double rewardCoins = 0;
        // Daily tasks of the calendar day just ended.
        if (_workDay % _o.daysPerCalendarDay == 0) {
            int feasible = 0;
            // Three tasks are drawn per calendar day, so each one is present with probability 3/n.
            // With ten daily tasks, each reachable one pays 0.3 of its reward.
            const double drawShare = _daily.empty() ? 0 : std::min(1.0, 3.0 / _daily.size());
            for (const cfg::Task* t : _daily) {
                if (!Reached(*t, _calServed, _calDays, _calEarned, _calSpent)) continue;
                ++feasible;
                Pay(t->Reward, drawShare, rewardCoins);
            }
            const double n = _daily.size();
            // The probability that three tasks drawn without repetition are all reachable. With 5
            // reachable of 10 it is 60/720, about 0.083; with 2 reachable the product is 0.
            const double allThree =
                n >= 3 ? (feasible * (feasible - 1.0) * (feasible - 2.0)) / (n * (n - 1) * (n - 2))
                       : (feasible == n ? 1.0 : 0.0);
            _dailyDone += drawShare * feasible;
            for (const auto& t : _t.TbTask().DataList())
                if (t.TaskType == cfg::task::ETaskType::DailyProgress) {
                    Pay(t.Reward, allThree, rewardCoins);
                    _dailyGoals += allThree;
                }
            for (const auto& t : _t.TbTask().DataList())
                if (t.TaskType == cfg::task::ETaskType::WeeklyProgress && _dailyGoals >= t.Num) {
                    _dailyGoals -= t.Num;
                    Pay(t.Reward, 1, rewardCoins);
                    ++_weeklyDone;
                }
            // Cleared after the tasks have been judged, so whatever PlayDay adds afterwards
            // belongs to the next calendar day.
            _calServed = _calDays = 0;
            _calEarned = _calSpent = 0;
        }
        // Achievements are claimed as soon as they are reached.
        for (const auto& t : _t.TbTask().DataList()) {
            if (t.TaskType != cfg::task::ETaskType::Achievement || _achieved.count(t.Id)) continue;
            if (!Reached(t, _totalServed, _workDay, _totalEarned, _totalSpent)) continue;
            // Recorded at once so that it pays a single time. Its reward and the larger count are
            // already visible to achievements further down the table in the same pass.
            _achieved.insert(t.Id);
            Pay(t.Reward, 1, rewardCoins);
        }
        return rewardCoins;
    }

    // The caller chooses the period by the totals it passes: the calendar day's for daily tasks,
    // the whole run's for achievements.
    bool Reached(const cfg::Task& t, double served, double days, double earned, double spent) const {
        using cfg::task::ETaskSubType;
        switch (t.TaskSubType) {
            case ETaskSubType::LevelProgress:
                return served >= t.Num;
            case ETaskSubType::LevelFinish:
                return days >= t.Num;
            case ETaskSubType::GetItem:
                return t.Param == kDiamond ? _totalDiamonds >= t.Num : earned >= t.Num;
            case ETaskSubType::UseItem:
                return spent >= t.Num;
            case ETaskSubType::TaskComplete:
                // The parameter selects the counter to compare. The daily counter grows by
                // expected fractions, so such a goal is met when the expected number reaches it.
                if (t.Param == 10) return _dailyDone >= t.Num;
                if (t.Param == 13) return _weeklyDone >= t.Num;
                if (t.Param == 30) return static_cast<int>(_achieved.size()) >= t.Num;
                return false;
            // Other kinds of task count as never reached, so their rewards do not appear in the
            // forecast.
            default:
                return false;
        }
    }

    // Takings are computed from the levels owned at the start of the day; purchases made below
    // affect the next day.
    void PlayDay(int day) {
        ++_workDay;
        const auto& days = _t.TbDayInfo().DataList();
        // Days count from 1, and a run longer than the table repeats its last row: with 30 rows,
        // day 45 reads index 29. An empty table gives a day of no length and no customers.
        const double length = days.empty() ? 0 : days[std::min<size_t>(day, days.size()) - 1].LimitTime;
        const cfg::GameProgress* stage = Stage();
        // The string lights bring customers sooner, never closer than 3 s.
        const double stageInterval = stage ? stage->Interval : 1e9;
        const double sooner = stageInterval - Param("OrderInterval");
        // With a reduction of 2, an interval of 12 becomes 10 and one of 4 stops at 3. A stage
        // already faster than 3 seconds keeps its own interval and is not slowed down.
        const double interval =
            Param("OrderInterval") > 0 ? std::max(sooner, std::min(stageInterval, 3.0)) : stageInterval;
        int customers = 0;
        while ((customers + 1) * interval < length) ++customers;
        // Three spots and one pair of hands: customers who come faster than
        // the kitchen serves wait at the roadside (the arrival clock holds).
        customers = std::min(customers, static_cast<int>(length / _o.serveSeconds));
        const double value = MeanOrderValue(customers);
        const double served = customers * _o.serveRate;
        const double takings = value * (served + (customers - served) * _o.partial);
        _coins += takings;
        _totalEarned += takings;
        _totalServed += served;
        _calServed += served;
        _calDays += 1;
        _calEarned += takings;

        // Shop with the day's takings, collect the task rewards, shop again.
        double spent = 0;
        // Shopping comes before the rewards so that these coins count towards today's spending
        // tasks; the second round then uses what the rewards brought in.
        std::vector<std::string> bought = Shop(spent);
        _calSpent += spent;
        const double rewards = TaskRewards() + OfflineIncome();
        // If the calendar day just closed, its counters are already reset, so these rewards and
        // the second round of shopping count for the next one.
        _calEarned += rewards;
        spent = 0;
        std::vector<std::string> more = Shop(spent);
        _calSpent += spent;
        bought.insert(bought.end(), more.begin(), more.end());

        // Looked at after shopping, so a dish bought today is noted with today's number although
        // it can first be ordered tomorrow.
        for (const auto& f : _t.TbFood().DataList())
            if (!_dishDay.count(f.Id) && FoodUnlocked(f)) _dishDay[f.Id] = day;
        // Zero stands for not yet, which works because days start at 1; the first day that
        // qualifies is kept.
        if (!_allUnlockedDay && AllUnlocked()) _allUnlockedDay = day;
        if (!_allMaxedDay && AllMaxed()) _allMaxedDay = day;
        if (!_decoMaxedDay && DecoMaxed()) _decoMaxedDay = day;

        if (_o.quiet) return;
        std::string list;
        for (const auto& b : bought) list += (list.empty() ? "" : " ") + b;
        fmt::print("{:>3} {:>5.0f} {:>5.1f} {:>4} {:>6.1f} {:>7.0f} {:>6.0f} {:>8.0f} {:>6.0f}  {}\n", day,
                   length, interval, customers, value, takings, rewards, _coins, _diamonds, list);
    }

    // Covers equipment and ingredients, which share _level; decorations are kept in _around and do
    // not matter here.
    bool AllUnlocked() const {
        for (const auto& [k, level] : _level)
            if (level < 1) return false;
        return true;
    }
    bool AllMaxed() const {
        for (const auto& e : _t.TbEquipment().DataList())
            if (EqLevel(e.Id) < e.TopLevel()) return false;
        for (const auto& i : _t.TbIngredient().DataList())
            if (IngLevel(i.Id) < i.TopLevel()) return false;
        return true;
    }
    bool DecoMaxed() const {
        for (const auto& a : _t.TbAroundings().DataList())
            if (_around.at(a.Id) < a.TopLevel()) return false;
        return true;
    }

    void Summary() const {
        fmt::print("\ndishes first on the menu:");
        for (const auto& f : _t.TbFood().DataList()) {
            auto it = _dishDay.find(f.Id);
            fmt::print(" {}@{}", f.Id,
                       it == _dishDay.end() ? std::string("never") : std::to_string(it->second));
        }
        auto when = [](int day) {
            return day ? fmt::format("day {}", day) : std::string("not within the run");
        };
        fmt::print("\neverything unlocked: {}\n", when(_allUnlockedDay));
        fmt::print("every equipment and ingredient level bought: {}\n", when(_allMaxedDay));
        fmt::print("every decoration level bought: {}\n", when(_decoMaxedDay));
        fmt::print("coins earned {:.0f}, spent {:.0f}; customers served {:.0f}; achievements {}\n",
                   _totalEarned, _totalSpent, _totalServed, _achieved.size());
        fmt::print("gathered while away: {:.0f} coins, {:.0f} diamonds; diamonds earned {:.0f}\n",
                   _offlineCoins, _offlineDiamonds, _totalDiamonds);
    }

    const cfg::Tables& _t;
    const Options& _o;
    cfg::UnlockGraph _graph;
    // One stream for the whole run. The same seed and tables repeat a run, but an extra draw
    // anywhere shifts the results of all later days.
    std::mt19937 _rng;
    std::map<int64_t, int32_t> _level;
    std::map<int32_t, int32_t> _around;
    std::vector<const cfg::Task*> _daily;
    double _coins = 0, _diamonds = 0;
    int _workDay = 0;
    // Counters of the current calendar day, reset by TaskRewards; the totals below run on to the
    // end and serve the achievements and the summary.
    double _calServed = 0, _calDays = 0, _calEarned = 0, _calSpent = 0;
    double _totalServed = 0, _totalEarned = 0, _totalSpent = 0, _totalDiamonds = 0;
    double _dailyDone = 0, _dailyGoals = 0;
    double _offlineCoins = 0, _offlineDiamonds = 0;
    int _weeklyDone = 0;
    std::set<int32_t> _achieved;
    std::map<int32_t, int> _dishDay;
    int _allUnlockedDay = 0, _allMaxedDay = 0, _decoMaxedDay = 0;
};

// A file that cannot be opened gives no value, which differs from an empty file, returned as an
// empty string. Binary mode keeps the bytes unchanged.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    options.tables = std::string(CHAATARA_SOURCE_DIR) + "/Assets/GameRes/Table";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps the loop index past the value, so that it is not read as an option in the next
        // round. Wrong usage exits with 2, tables that fail to load with 1.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                fmt::print(stderr, "{} needs a value\n", arg);
                std::exit(2);
            }
            return argv[++i];
        };
        // The two options that serve as divisors, working days per calendar day and serving
        // seconds, are raised to at least 1.
        if (arg == "--tables")
            options.tables = value();
        else if (arg == "--days")
            options.days = std::stoi(value());
        else if (arg == "--serve-rate")
            options.serveRate = std::stod(value());
        else if (arg == "--partial")
            options.partial = std::stod(value());
        else if (arg == "--days-per-calendar-day")
            options.daysPerCalendarDay = std::max(1, std::stoi(value()));
        else if (arg == "--serve-seconds")
            options.serveSeconds = std::max(1.0, std::stod(value()));
        else if (arg == "--extras")
            options.extras = std::stod(value());
        else if (arg == "--seed")
            options.seed = static_cast<unsigned>(std::stoul(value()));
        else if (arg == "--quiet")
            options.quiet = true;
        else {
            fmt::print(stderr, "unknown option {}\n", arg);
            return 2;
        }
    }
    std::string error;
    // Called after all options are parsed, because the reader builds each path from the table
    // directory and the name it is asked for.
    auto tables = cfg::Tables::Load(
        [&](const std::string& name) { return ReadFile(options.tables + "/" + name + ".json"); }, &error);
    if (!tables) {
        fmt::print(stderr, "tables do not load: {}\n", error);
        return 1;
    }
    Model(*tables, options).Run();
    return 0;
}
