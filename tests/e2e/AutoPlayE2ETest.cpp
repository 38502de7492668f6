// The auto-player through the headless runner: it plays days from the main
// screen by touches, prints a line per day whose sums match what the game
// logged and saved, and between days buys levels in the kitchen list.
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

struct DayLine {
    int day = 0, served = 0, lost = 0, revenue = 0, coins = 0;
    std::map<int, int> dishes;
    size_t at = 0;  // where it stands in the output
};

struct Purchase {
    int day = 0, id = 0, level = 0, price = 0;
    std::string kind;
    size_t at = 0;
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
        "dishes=([0-9:,]*)");
    static const std::regex dish("([0-9]+):([0-9]+)");
    std::vector<DayLine> found;
    for (const auto& [at, text] : Lines(out)) {
        std::smatch m;
        if (!std::regex_match(text, m, line)) continue;
        DayLine d{
            std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), {}, at};
        const std::string list = m[6];
        for (auto it = std::sregex_iterator(list.begin(), list.end(), dish); it != std::sregex_iterator();
             ++it)
            d.dishes[std::stoi((*it)[1])] = std::stoi((*it)[2]);
        found.push_back(d);
    }
    return found;
}

std::vector<Purchase> Purchases(const std::string& out) {
    static const std::regex line(
        "autoplay-upgrade: day=([0-9]+) (equipment|ingredient):([0-9]+) level=([0-9]+) price=([0-9]+)");
    std::vector<Purchase> found;
    for (const auto& [at, text] : Lines(out)) {
        std::smatch m;
        if (std::regex_match(text, m, line))
            found.push_back({std::stoi(m[1]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), m[2], at});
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

// Two days with shopping between them: the purchases stand between the two
// day lines, are the cheapest first, their prices leave the bag, and the
// save holds the levels bought.
TEST(AutoPlayE2ETest, BetweenDaysItBuysTheCheapestLevelsWhileTheCoinsAllow) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const SimRun run =
        RunSim("--data-dir " + dir.path + " --no-log-file --lang en --autoplay --days 2 --autoplay-upgrade");
    CheckDays(run, 2);
    const std::vector<DayLine> lines = DayLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<Purchase> bought = Purchases(run.out);
    ASSERT_FALSE(bought.empty()) << run.out;
    int spent = 0, last = 0;
    for (const Purchase& p : bought) {
        EXPECT_EQ(p.day, 1);
        EXPECT_GT(p.at, lines[0].at);
        EXPECT_LT(p.at, lines[1].at);
        EXPECT_GE(p.price, last) << "cheapest first";
        last = p.price;
        spent += p.price;
    }
    EXPECT_EQ(lines[1].coins, lines[0].coins - spent + lines[1].revenue) << run.out;

    const SimRun after = RunSim("--data-dir " + dir.path + " --no-log-file --seconds 3");
    ASSERT_EQ(after.exitCode, 0) << after.out;
    const nlohmann::json save = LoadedSave(after.out);
    std::map<std::pair<std::string, int>, int> top;
    for (const Purchase& p : bought) top[{p.kind, p.id}] = std::max(top[{p.kind, p.id}], p.level);
    for (const auto& [piece, level] : top)
        EXPECT_EQ(SavedLevel(save, piece.first == "equipment" ? "equipments" : "ingredients", piece.second),
                  level)
            << piece.first << ":" << piece.second;
    EXPECT_EQ(SavedCount(save, kCoin), lines[1].coins);
}

}  // namespace
