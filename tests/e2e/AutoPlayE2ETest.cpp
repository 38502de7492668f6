// The auto-player through the headless runner: it plays days from the main
// screen by touches, prints a line per day whose sums match what the game
// logged and saved, and after every day claims the waiting rewards and buys
// levels in the kitchen list and outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimRun.h"

namespace {

using e2e::LoadedSave;
using e2e::RunSim;
using e2e::SavedCount;
using e2e::SavedLevel;
using e2e::SimRun;
using e2e::TempDir;

constexpr int kCoin = 1001;
constexpr int kDiamond = 1002;
constexpr int kServedAchievement = 3001;  // customers served

struct DayLine {
    int day = 0, served = 0, lost = 0, revenue = 0, coins = 0, diamonds = 0;
    std::map<int, int> dishes;
    size_t at = 0;  // where it stands in the output
};

struct Purchase {
    int day = 0, id = 0, level = 0, price = 0, diamonds = 0;
    std::string kind;
    size_t at = 0;
};

// What the tasks screen paid after a day.
struct Rewards {
    int day = 0, coins = 0, diamonds = 0;
};

// Each line of the output with the place it starts at.
std::vector<std::pair<size_t, std::string>> Lines(const std::string& out) {
    std::vector<std::pair<size_t, std::string>> lines;
    for (size_t at = 0; at < out.size();) {
        const size_t end = std::min(out.find('\n', at), out.size());
        lines.emplace_back(at, out.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::vector<DayLine> DayLines(const std::string& out) {
    static const std::regex line(
        "autoplay: day=([0-9]+) served=([0-9]+) lost=([0-9]+) revenue=(-?[0-9]+) coins=([0-9]+) "
        "diamonds=([0-9]+) dishes=([0-9:,]*)");
    static const std::regex dish("([0-9]+):([0-9]+)");
    std::vector<DayLine> found;
    for (const auto& [at, text] : Lines(out)) {
        std::smatch m;
        if (!std::regex_match(text, m, line)) continue;
        DayLine d{std::stoi(m[1]),
                  std::stoi(m[2]),
                  std::stoi(m[3]),
                  std::stoi(m[4]),
                  std::stoi(m[5]),
                  std::stoi(m[6]),
                  {},
                  at};
        const std::string list = m[7];
        for (auto it = std::sregex_iterator(list.begin(), list.end(), dish); it != std::sregex_iterator();
             ++it)
            d.dishes[std::stoi((*it)[1])] = std::stoi((*it)[2]);
        found.push_back(d);
    }
    return found;
}

std::vector<Purchase> Purchases(const std::string& out) {
    static const std::regex line(
        "autoplay-upgrade: day=([0-9]+) (equipment|ingredient|aroundings):([0-9]+) level=([0-9]+) "
        "price=([0-9]+)(?: diamonds=([0-9]+))?");
    std::vector<Purchase> found;
    for (const auto& [at, text] : Lines(out)) {
        std::smatch m;
        if (std::regex_match(text, m, line))
            found.push_back({std::stoi(m[1]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]),
                             m[6].matched ? std::stoi(m[6]) : 0, m[2], at});
    }
    return found;
}

std::vector<Rewards> RewardLines(const std::string& out) {
    static const std::regex line(
        "autoplay-rewards: day=([0-9]+) claimed=[0-9]+ coins=(-?[0-9]+) diamonds=(-?[0-9]+)");
    std::vector<Rewards> found;
    for (const auto& [at, text] : Lines(out)) {
        std::smatch m;
        if (std::regex_match(text, m, line))
            found.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])});
    }
    return found;
}

// The sum of the settlements logged between two places of the output.
int Settled(const std::string& out, size_t from, size_t to) {
    static const std::regex settle("Settle Account: (-?[0-9]+)");
    int sum = 0;
    const auto begin = out.begin() + static_cast<std::ptrdiff_t>(from);
    const auto end = out.begin() + static_cast<std::ptrdiff_t>(to);
    for (auto it = std::sregex_iterator(begin, end, settle); it != std::sregex_iterator(); ++it)
        sum += std::stoi((*it)[1].str());
    return sum;
}

size_t Count(const std::string& text, const std::string& part, size_t from, size_t to) {
    size_t n = 0;
    for (size_t at = text.find(part, from); at != std::string::npos && at < to; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Each day line: revenue and served as the day recorded them, revenue as
// the sum of its settlements, dishes adding up to no fewer than the served
// customers' orders need, the day numbers in a row; the run ends by itself.
void CheckDays(const SimRun& run, int days) {
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<DayLine> lines = DayLines(run.out);
    ASSERT_EQ(lines.size(), static_cast<size_t>(days)) << run.out;
    size_t from = 0;
    for (int i = 0; i < days; ++i) {
        const DayLine& d = lines[static_cast<size_t>(i)];
        EXPECT_EQ(d.day, i + 1);
        const size_t start = run.out.find("[Day]: day " + std::to_string(d.day) + " starts", from);
        ASSERT_NE(start, std::string::npos) << run.out;
        EXPECT_EQ(d.revenue, Settled(run.out, start, d.at)) << "day " << d.day;
        // The day's own record: "[Day]: day N over: revenue R, customers S".
        const std::string over = "[Day]: day " + std::to_string(d.day) + " over: revenue " +
                                 std::to_string(d.revenue) + ", customers " + std::to_string(d.served) + "\n";
        EXPECT_LT(run.out.find(over, start), d.at) << over << run.out;
        // Every customer who came is served or lost.
        EXPECT_EQ(static_cast<size_t>(d.served + d.lost), Count(run.out, "Random CustomerID", start, d.at))
            << "day " << d.day;
        int handed = 0;
        for (const auto& [dish, count] : d.dishes) handed += count;
        EXPECT_GE(handed, d.served) << "day " << d.day;
        if (d.revenue == 0) {
            EXPECT_EQ(handed, 0) << "day " << d.day;
        }
        from = d.at + 1;
    }
}

// One day on a new save serves curry and tea: the day line adds up, and the
// save holds the coins it started with plus the day's revenue.
TEST(AutoPlayE2ETest, OneDayOnANewSaveEndsWithItsLineAndBanksItsRevenue) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const SimRun run = RunSim("--data-dir " + dir.path + " --no-log-file --lang en --autoplay --days 1");
    CheckDays(run, 1);
    const std::vector<DayLine> lines = DayLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    const int before = SavedCount(LoadedSave(run.out), kCoin);
    ASSERT_GE(before, 0) << run.out;

    const SimRun after = RunSim("--data-dir " + dir.path + " --no-log-file --seconds 3");
    ASSERT_EQ(after.exitCode, 0) << after.out;
    const nlohmann::json save = LoadedSave(after.out);
    const int saved = SavedCount(save, kCoin);
    EXPECT_EQ(saved, before + lines[0].revenue) << after.out;
    EXPECT_EQ(saved, lines[0].coins);
    // The achievements of served customers (3001) and finished days (3006) moved with the day.
    auto progress = [&save](int task) {
        const nlohmann::json::json_pointer at("/taskData/items/" + std::to_string(task) + "/progress");
        return save.is_object() && save.contains(at) ? save[at].get<int>() : 0;
    };
    EXPECT_EQ(progress(3001), lines[0].served) << after.out;
    EXPECT_EQ(progress(3006), 1);

    // The first day's kitchen makes every order (curry with rice, tea): at
    // least half of the day's customers are served.
    EXPECT_GT(lines[0].revenue, 0) << run.out;
    EXPECT_GT(lines[0].served, 0);
    EXPECT_GE(2 * lines[0].served, lines[0].served + lines[0].lost);
    EXPECT_GT(lines[0].dishes.count(1001), 0u);
    EXPECT_GT(lines[0].dishes.count(1006), 0u);
}

// Two days, each followed by the tasks screen and the shopping (the last one
// too): an achievement finished before the first day is claimed after it; the
// purchases of a day stand after its line, the kitchen's first and the
// cheapest first, the decorations after them; the bag moves by the day's
// revenue, the rewards and the prices, and the save holds the levels bought.
TEST(AutoPlayE2ETest, AfterEveryDayItClaimsTheRewardsAndBuysTheCheapestLevels) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const SimRun run =
        RunSim("--data-dir " + dir.path + " --no-log-file --lang en --autoplay --days 2 --autoplay-upgrade" +
               " --set-task " + std::to_string(kServedAchievement) + "=WaitReward");
    CheckDays(run, 2);
    const std::vector<DayLine> lines = DayLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<Rewards> rewards = RewardLines(run.out);
    ASSERT_EQ(rewards.size(), 2u) << run.out;
    // The achievement's reward is in what the first visit claimed.
    const nlohmann::json group =
        e2e::TableRow(e2e::Table("prop_tbdropgroup"),
                      e2e::TableRow(e2e::Table("game_tbtask"), kServedAchievement)["reward"]);
    ASSERT_FALSE(group.is_null());
    std::map<int, int> paid;
    for (const auto& item : group["items"]) paid[item["Id"].get<int>()] += item["Count"].get<int>();
    ASSERT_GT(paid[kCoin] + paid[kDiamond], 0);
    EXPECT_GE(rewards[0].coins, paid[kCoin]) << run.out;
    EXPECT_GE(rewards[0].diamonds, paid[kDiamond]) << run.out;
    const std::vector<Purchase> bought = Purchases(run.out);
    ASSERT_FALSE(bought.empty()) << run.out;
    std::map<int, int> coinsSpent, diamondsSpent;
    int last = 0, lastDay = 0;
    bool outside = false;
    for (const Purchase& p : bought) {
        SCOPED_TRACE(p.kind + ":" + std::to_string(p.id));
        ASSERT_TRUE(p.day == 1 || p.day == 2);
        EXPECT_GT(p.at, lines[static_cast<size_t>(p.day - 1)].at);
        if (p.day == 1) {
            EXPECT_LT(p.at, lines[1].at);
        }
        if (p.day != lastDay) last = 0, outside = false;
        lastDay = p.day;
        if (p.kind == "aroundings") {
            outside = true;
        } else {
            EXPECT_FALSE(outside) << "the kitchen before the decorations";
            EXPECT_GE(p.price, last) << "cheapest first";
            last = p.price;
        }
        coinsSpent[p.day] += p.price;
        diamondsSpent[p.day] += p.diamonds;
    }
    EXPECT_EQ(rewards[0].day, 1);
    EXPECT_EQ(rewards[1].day, 2);
    EXPECT_EQ(lines[1].coins, lines[0].coins + rewards[0].coins - coinsSpent[1] + lines[1].revenue)
        << run.out;
    EXPECT_EQ(lines[1].diamonds, lines[0].diamonds + rewards[0].diamonds - diamondsSpent[1]) << run.out;

    const SimRun after = RunSim("--data-dir " + dir.path + " --no-log-file --seconds 3");
    ASSERT_EQ(after.exitCode, 0) << after.out;
    const nlohmann::json save = LoadedSave(after.out);
    std::map<std::pair<std::string, int>, int> top;
    for (const Purchase& p : bought) top[{p.kind, p.id}] = std::max(top[{p.kind, p.id}], p.level);
    for (const auto& [piece, level] : top) {
        const char* kind = piece.first == "equipment"    ? "equipments"
                           : piece.first == "ingredient" ? "ingredients"
                                                         : "aroundings";
        EXPECT_EQ(SavedLevel(save, kind, piece.second), level) << piece.first << ":" << piece.second;
    }
    // What the shopping after the last day claimed and spent is in the save.
    EXPECT_EQ(SavedCount(save, kCoin), lines[1].coins + rewards[1].coins - coinsSpent[2]);
    EXPECT_EQ(SavedCount(save, kDiamond), lines[1].diamonds + rewards[1].diamonds - diamondsSpent[2]);
}

}  // namespace
