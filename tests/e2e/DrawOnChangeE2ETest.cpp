// Drawing only the frames whose picture can change must never leave a stale
// picture on the screen. One scripted run of the sim, from the boot through
// the settings, a language change, an upgrade bought and a scrolled list to
// the working day's first customer, is played twice: drawing only the frames
// marked as changed (a picture reads the last frame drawn) and drawing every
// frame. The pictures taken at the same moments of both must be the same,
// pixel for pixel.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SpriteAtlasLoader.h"
#include "engine/platform/Files.h"
#include "support/SimRun.h"
#include "support/TempDir.h"

namespace {

// A moment of the run to picture, and what it shows.
struct Moment {
    double seconds;
    const char* name;
};

// The run is driven by a fixed frame clock (15 frames a second: every frame
// is drawn in one of the runs, and a full drawn frame is dear), so each
// moment falls on the same frame in both runs; each lies just before its
// frame, 1/15 s apart. The moments were read off pictures of every frame.
constexpr Moment kMoments[] = {
    {0.0, "boot"},
    {2.0, "loading-bar"},
    {6.17, "main-screen"},
    {6.24, "settings-button-just-tapped"},
    {6.44, "settings-opening"},
    {6.64, "settings-open"},
    {7.04, "music-switch-off"},
    {7.57, "language-window"},
    {7.9, "language-changed"},
    {9.3, "email-field-caret-on"},
    {9.84, "email-field-caret-off"},
    {11.17, "settings-closed-in-hindi"},
    {11.77, "upgrade-list"},
    {12.37, "upgrade-window"},
    {12.7, "upgrade-just-bought"},
    {13.24, "upgrade-bought"},
    {13.77, "upgrade-list-scrolling"},
    {14.17, "upgrade-list-scrolled"},
    {14.5, "upgrade-list-in-english"},
    {17.37, "loading-the-day"},
    {18.97, "day-started"},
    {28.97, "first-customer-walking-in"},
    {31.5, "first-customer-at-the-counter"},
};
constexpr double kSeconds = 31.5;

// Each tap comes just after the picture before it, with time for the
// window it waits for to be open and still, so that it lands on its moment.
// The caret blinks and the language is set back to English with no input
// to draw a frame for them. The kitchen's upgrades are opened over the main
// screen: the way there through the outside scene would add two scene
// loads, every frame of them drawn.
const char* const kScript =
    " --fps 15"
    " --tap-button MainView/BtnSetting@6.25"
    " --tap-button SettingView/Panel/Music/Toggle@6.75"
    " --tap-button SettingView/BtnLanguage@7.15"
    " --tap-button LanguageWindow/Item1@7.65"
    " --tap-button LanguageWindow/BtnClose@7.95"
    " --tap-button SettingView/BtnContact@8.45"
    " --tap-button FeedbackView/Panel/InputEmail@8.95"
    " --tap-button FeedbackView/Panel/BtnClose@10.05"
    " --tap-button SettingView/BtnClose@10.55"
    " --open-view ManageView@11.3"
    " --tap-button ManageView/Panel/List/Content/Ingredient100101/Item/Button@11.95"
    " --tap-button UpgradeWindow/BtnUpgrade@12.45"
    " --tap-button UpgradeWindow/BtnClose@13.35"
    " --scroll-to ManageView/Panel/List:DishOther@13.4"
    " --set-language en@14.45"
    " --tap-button ManageView/BtnClose@14.65"
    " --tap-button MainView/BtnStartANewDay@15.2"
    " --dump-node Customers/Spots@31.5";

size_t MomentIndex(std::string_view name) {
    for (size_t i = 0; i < std::size(kMoments); ++i)
        if (kMoments[i].name == name) return i;
    ADD_FAILURE() << "no moment " << name;
    return 0;
}

std::string ShotPath(const std::string& dir, size_t index, const std::string& suffix = "") {
    return dir + "/" + std::to_string(index) + "-" + kMoments[index].name + suffix + ".png";
}

const std::string kSameRun = " --no-log-file --seed 7 --clock 2027-01-01T10:00:00";

// A new save, with the coins for the upgrade, for both runs to start from:
// the player's id of a save made in the run would differ from run to run.
bool MakeSave(const std::string& prime, const std::vector<std::string>& copies, std::string& out) {
    const e2e::SimRun made = e2e::RunSim("--data-dir " + prime + kSameRun +
                                         " --seconds 10 --set-prop 1001=5000 --until-log 保存存档数据");
    out = made.out;
    if (made.exitCode != 0) return false;
    for (const std::string& copy : copies) {
        std::error_code error;
        std::filesystem::copy(prime + "/SaveData", copy + "/SaveData",
                              std::filesystem::copy_options::recursive, error);
        if (!error && std::filesystem::exists(prime + "/Preferences.json"))
            std::filesystem::copy(prime + "/Preferences.json", copy + "/Preferences.json", error);
        if (error) {
            out += "\ncannot copy the save to " + copy + ": " + error.message();
            return false;
        }
    }
    return true;
}

// The scripted run with `mode`'s drawing, from the save in `data`, its pictures in `shots`.
e2e::SimRun RunScript(const std::string& mode, const std::string& data, const std::string& shots) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", kSeconds);
    std::string args =
        "--data-dir " + data + kSameRun + " --seconds " + seconds + " --frame-report " + mode + kScript;
    for (size_t i = 0; i < std::size(kMoments); ++i) {
        char at[32];
        std::snprintf(at, sizeof at, "%g", kMoments[i].seconds);
        args += " --screenshot-at " + std::string(at) + ":" + ShotPath(shots, i);
    }
    return e2e::RunSim(args);
}

// The frames the run ran and drew, from its frame report; none without one.
struct Frames {
    long run = -1, drawn = -1;
};
Frames FrameReport(const std::string& out) {
    Frames frames;
    const size_t at = out.rfind("frames: run=");
    if (at != std::string::npos)
        std::sscanf(out.c_str() + at, "frames: run=%ld drawn=%ld", &frames.run, &frames.drawn);
    return frames;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;
};

Picture ReadPicture(const std::string& path) {
    Picture picture;
    const auto bytes = engine::Files::ReadAll(path);
    if (!bytes) {
        picture.error = path + " cannot be read";
        return picture;
    }
    auto image = engine::SpriteAtlasLoader::DecodeImage(*bytes, false, &picture.error);
    if (!image) {
        picture.error = path + ": " + picture.error;
        return picture;
    }
    picture.width = image->width;
    picture.height = image->height;
    picture.rgba = std::move(image->rgba);
    return picture;
}

// Where two pictures first part, rows top down; none when they are the same.
struct Difference {
    int x = -1, y = -1;  // -1: they differ in size or one cannot be read
    std::string text;
};

std::string Rgba(const uint8_t* p) {
    char text[40];
    std::snprintf(text, sizeof text, "rgba(%d,%d,%d,%d)", p[0], p[1], p[2], p[3]);
    return text;
}

std::optional<Difference> FirstDifference(const Picture& a, const Picture& b) {
    if (!a.error.empty() || !b.error.empty()) return Difference{-1, -1, a.error.empty() ? b.error : a.error};
    if (a.width != b.width || a.height != b.height)
        return Difference{-1, -1,
                          "the size " + std::to_string(a.width) + "x" + std::to_string(a.height) +
                              " against " + std::to_string(b.width) + "x" + std::to_string(b.height)};
    for (size_t i = 0; i + 4 <= a.rgba.size(); i += 4) {
        if (std::equal(&a.rgba[i], &a.rgba[i] + 4, &b.rgba[i])) continue;
        const int x = static_cast<int>(i / 4 % a.width), y = static_cast<int>(i / 4 / a.width);
        return Difference{x, y,
                          "the pixel (" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                              Rgba(&a.rgba[i]) + " against " + Rgba(&b.rgba[i])};
    }
    return std::nullopt;
}

// A folder under /tmp that stays after the test, for the pictures of a fault.
std::string KeptFolder() {
    std::string name = "/tmp/chaatara-stale-frame-XXXXXX";
    return ::mkdtemp(name.data()) ? name : std::string();
}

TEST(DrawOnChangeE2ETest, DrawingOnlyMarkedFramesShowsWhatDrawingEveryFrameShowsAtEveryMoment) {
    testsupport::TempDir marked{"drawonchange-marked"}, always{"drawonchange-always"};
    testsupport::TempDir prime{"drawonchange-save"}, markedData{"drawonchange-marked-data"},
        alwaysData{"drawonchange-always-data"};
    ASSERT_FALSE(marked.path.empty() || always.path.empty() || prime.path.empty() ||
                 markedData.path.empty() || alwaysData.path.empty());
    std::string made;
    ASSERT_TRUE(MakeSave(prime.path, {markedData.path, alwaysData.path}, made)) << made;
    // Both at once: they share nothing but the binary.
    auto markedRun = std::async(std::launch::async, RunScript, "--draw-marked", markedData.path, marked.path);
    auto alwaysRun = std::async(std::launch::async, RunScript, "--always-draw", alwaysData.path, always.path);
    const e2e::SimRun markedOut = markedRun.get(), alwaysOut = alwaysRun.get();
    ASSERT_EQ(markedOut.exitCode, 0) << markedOut.out;
    ASSERT_EQ(alwaysOut.exitCode, 0) << alwaysOut.out;
    // Both ran the same frames; drawing on change left out the still ones
    // (else the pictures below would be the same for want of a difference).
    const Frames markedFrames = FrameReport(markedOut.out), alwaysFrames = FrameReport(alwaysOut.out);
    EXPECT_GT(alwaysFrames.run, 0) << alwaysOut.out;
    EXPECT_EQ(alwaysFrames.drawn, alwaysFrames.run);
    EXPECT_EQ(markedFrames.run, alwaysFrames.run);
    EXPECT_GT(markedFrames.drawn, 0) << markedOut.out;
    EXPECT_LT(markedFrames.drawn, markedFrames.run) << markedOut.out;

    std::vector<Picture> markedShots;
    std::string kept;
    for (size_t i = 0; i < std::size(kMoments); ++i) {
        SCOPED_TRACE(kMoments[i].name);
        markedShots.push_back(ReadPicture(ShotPath(marked.path, i)));
        const Picture drawnEveryFrame = ReadPicture(ShotPath(always.path, i));
        ASSERT_TRUE(markedShots.back().error.empty()) << markedShots.back().error << "\n" << markedOut.out;
        ASSERT_TRUE(drawnEveryFrame.error.empty()) << drawnEveryFrame.error << "\n" << alwaysOut.out;
        const auto difference = FirstDifference(markedShots.back(), drawnEveryFrame);
        if (!difference) continue;
        if (kept.empty()) kept = KeptFolder();
        std::error_code error;
        if (!kept.empty()) {
            std::filesystem::copy_file(ShotPath(marked.path, i), ShotPath(kept, i, "-marked"), error);
            if (!error)
                std::filesystem::copy_file(ShotPath(always.path, i), ShotPath(kept, i, "-always"), error);
        }
        ADD_FAILURE() << "a stale frame at " << kMoments[i].seconds << " s (" << kMoments[i].name
                      << "): drawing marked frames only, " << difference->text
                      << " when every frame is drawn; "
                      << (kept.empty() || error ? "the pictures could not be kept"
                                                : "both pictures are in " + kept);
    }

    // The last moment shows what it is named for.
    bool waiting = false;
    std::istringstream lines(markedOut.out);
    for (std::string line; std::getline(lines, line);)
        waiting |= line.starts_with("dump@31.5: Customers/Spots/") &&
                   line.find("[Customer]") != std::string::npos &&
                   line.find(" waiting ") != std::string::npos;
    EXPECT_TRUE(waiting) << "no customer waits at the counter at 31.5 s:\n" << markedOut.out;

    // The comparison itself sees a change as small as a switch flipped:
    // between the settings open and the music switched off, the first pixel
    // that differs is on the music switch (its centre as the tap printed it,
    // the switch's size about it).
    const auto flipped = FirstDifference(markedShots[MomentIndex("settings-open")],
                                         markedShots[MomentIndex("music-switch-off")]);
    ASSERT_TRUE(flipped.has_value()) << "the comparison found no difference where the switch was flipped";
    EXPECT_NE(markedOut.out.find("tap: SettingView/Panel/Music/Toggle at 860.0,445.0"), std::string::npos)
        << markedOut.out;
    EXPECT_NEAR(flipped->x, 860, 80) << flipped->text;
    EXPECT_NEAR(flipped->y, 445, 40) << flipped->text;
}

}  // namespace
