// chaatara-sim: runs the game headless on a driven clock, as fast as the
// machine allows, and echoes every recorded log line to standard output.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "AutoPlayer.h"
#include "Gallery.h"
#include "SaveEdits.h"
#include "Script.h"
#include "SimOptions.h"
#include "StartupReport.h"
#include "engine/assets/ContentValidator.h"
#include "engine/core/Engine.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/BackgroundWork.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Pictures.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "framework/FeedBackManager.h"
#include "framework/FrameworkStart.h"
#include "framework/GameLogger.h"
#include "game/GameRegistration.h"
#include "game/data/GameConstant.h"
#include "game/data/TableContentCheck.h"
#include "game/devpanel/DevPanel.h"
#include "game/screens/GuideRecord.h"

namespace {

// --validate-content: checks the asset root as the game would load it and
// prints every fault on its own line.
int ValidateContent(double frameSeconds) {
    engine::EngineConfig config;
    config.headless = true;
    config.fixedFrameSeconds = frameSeconds;
    engine::Engine engine(config);
    Chaatara::RegisterGame();
    Chaatara::AddTableContentCheck();
    engine::ContentValidator validator;
    validator.requireCatalog = true;
    const bool ok = validator.Run(engine::AppInfo::AssetRoot());
    for (const auto& e : validator.Errors()) std::fprintf(stderr, "%s\n", e.c_str());
    std::printf("content of %s: %zu files, %zu documents built, %zu faults\n",
                engine::AppInfo::AssetRoot().c_str(), validator.Addresses().size(),
                validator.DocumentsBuilt(), validator.Errors().size());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    sim::SimOptions options;
    sim::OptionParser parser;
    sim::RegisterOptions(parser, options);
    std::string error;
    if (!parser.Parse(argc, argv, error)) {
        std::fprintf(stderr, "chaatara-sim: %s\n%s", error.c_str(), parser.Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(parser.Usage().c_str(), stdout);
        return 0;
    }
    if (!options.dataDir.empty()) engine::AppInfo::SetPersistentDataPath(options.dataDir);
    if (!options.assetRoot.empty()) engine::AppInfo::SetAssetRoot(options.assetRoot);
    if (options.seed) engine::Random::Seed(*options.seed);
    if (options.clockStart) {
        // The wall clock follows the driven clock from the given local time.
        const int64_t start = *options.clockStart;
        engine::Clock::SetSource(
            [start] {
                return start + static_cast<int64_t>(engine::Time::UnscaledTimeSinceStart() *
                                                    static_cast<double>(engine::Clock::kTicksPerSecond));
            },
            [](int64_t) { return int64_t{0}; });
    }

    if (!options.mailConfig.empty()) {
        const auto text = engine::Files::ReadAll(options.mailConfig);
        const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        std::string why = text ? "" : "cannot be read";
        auto config = text ? Orlenta::MailConfig::FromJson(json, &why) : nullptr;
        if (!config) {
            std::fprintf(stderr, "chaatara-sim: --mail-config %s: %s\n", options.mailConfig.c_str(),
                         why.c_str());
            return 2;
        }
        Orlenta::FeedBackManager::SetConfigOverride(std::move(config));
    }
    if (!options.picturesDir.empty()) engine::Pictures::SetFolder(options.picturesDir);

    if (options.validateContent) return ValidateContent(options.frameSeconds);
    if (options.gallery) return sim::RunGallery(options);

    // One game per data folder: a second would write the same save.
    if (std::string lockError; !engine::AppInfo::LockPersistentData(&lockError)) {
        std::fprintf(stderr, "chaatara-sim: %s\n", lockError.c_str());
        return 3;
    }

    // --lang: the player's stored language, as the settings store will find it.
    if (options.language) {
        engine::Preferences& store = engine::Preferences::Shared();
        store.SetInt(GameConstant::Setting::Lanuage, *options.language);
        if (!store.Save()) {
            std::fprintf(stderr, "chaatara-sim: could not store the language in %s\n", store.Path().c_str());
            return 1;
        }
    }

    // --setting: further settings, stored the same way.
    if (!options.settings.empty()) {
        engine::Preferences& store = engine::Preferences::Shared();
        for (const auto& [key, value] : options.settings) store.SetInt(key, value);
        if (!store.Save()) {
            std::fprintf(stderr, "chaatara-sim: could not store the settings in %s\n", store.Path().c_str());
            return 1;
        }
    }

    if (std::string editError; !sim::PrepareSaveEdits(options.saveEdits, editError)) {
        std::fprintf(stderr, "chaatara-sim: %s\n", editError.c_str());
        return 1;
    }

    Chaatara::Game::GuideRecord::SetEnabled(options.guides);
    sim::Script script(options);
    std::optional<sim::AutoPlayer> autoPlayer;
    if (options.autoplay) autoPlayer.emplace(options.days, options.autoplayUpgrade);
    sim::StartupReport startup;
    // The console would print every line a second time: the recorded lines
    // are echoed instead, exactly as they reach the log file.
    engine::Log::SetConsoleOutput(false);
    Orlenta::GameLogger::SetRecordHook([&script, &autoPlayer](std::string_view entry) {
        std::fwrite(entry.data(), 1, entry.size(), stdout);
        std::fflush(stdout);
        script.OnLogEntry(entry);
        if (autoPlayer) autoPlayer->OnLogEntry(entry);
    });
    Orlenta::FrameworkStart::SetStepHook([&startup](std::string_view step) { startup.OnStep(step); });
    int uncaught = 0;
    const int counter =
        engine::Log::AddReceiver([&uncaught](std::string_view m, std::string_view, engine::LogType t) {
            if (t == engine::LogType::Exception) {
                ++uncaught;
                std::fprintf(stderr, "%.*s\n", static_cast<int>(m.size()), m.data());
            }
        });

    int exitCode = 0;
    try {
        engine::EngineConfig config;
        config.headless = true;
        config.fixedFrameSeconds = options.frameSeconds;
        config.drawMode = options.drawMarked   ? engine::DrawMode::OnChange
                          : options.alwaysDraw ? engine::DrawMode::Always
                                               : engine::DrawMode::OnRequest;
        config.countChanges = options.frameReport;
        engine::Engine engine(config);
        Chaatara::RegisterGame();
        Chaatara::BootSettings boot;
        boot.logLevel = options.logLevel;
        boot.logOutputFile = options.logOutputFile;
        std::string bootError;
        if (!Chaatara::CreateBootScene(boot, &bootError)) {
            std::fprintf(stderr, "chaatara-sim: %s\n", bootError.c_str());
            exitCode = 1;
        }
        if (options.devPanel) Chaatara::Game::InstallDevPanel();
        // Work on other threads (a mail on its way) runs on the wall's clock:
        // meanwhile frames keep pace with it, and the run does not end before
        // that work has come back (each piece has its own time bound).
        auto backgroundBusy = [] { return engine::BackgroundWork::PendingCount() > 0; };
        // The auto-player's days take their time (a day and its walks fit in ten minutes).
        const double seconds = autoPlayer ? std::max(options.seconds, options.days * 600.0) : options.seconds;
        while (exitCode == 0 &&
               (engine::Time::UnscaledTimeSinceStart() + 1e-9 < seconds || backgroundBusy())) {
            if (backgroundBusy())
                std::this_thread::sleep_for(std::chrono::duration<double>(options.frameSeconds));
            script.BeforeFrame();
            if (autoPlayer) autoPlayer->BeforeFrame();
            // The first frame is drawn as the game would draw it, for the report.
            if (options.startupReport && !startup.FirstFrameSeen()) engine.RequestFrameDraw();
            if (!engine.RunFrame()) break;
            if (options.startupReport && engine.FrameDrawnThisFrame()) startup.OnFrameDrawn();
            // The start-up stopped (its error line is already printed): the game cannot go on.
            if (Orlenta::FrameworkStart::Stopped()) {
                std::fprintf(stderr, "chaatara-sim: the start-up stopped: %s\n",
                             Orlenta::FrameworkStart::StopReason().c_str());
                exitCode = 1;
            }
            if (!script.AfterFrame(engine)) exitCode = 1;
            if (script.StopConditionsMet()) break;
            if (autoPlayer && autoPlayer->Finished()) break;
        }
        if (exitCode == 0 && autoPlayer && !autoPlayer->Finished()) {
            std::fprintf(stderr, "chaatara-sim: the auto-player played %d of %d days in time\n",
                         autoPlayer->DaysPlayed(), options.days);
            exitCode = 1;
        }
        if (exitCode == 0) {
            // Conditions that never held, taps that never happened: the run failed.
            auto failures = script.Failures();
            for (const auto& e : sim::LateSaveEditErrors()) failures.push_back(e);
            for (const auto& f : failures) std::fprintf(stderr, "chaatara-sim: %s\n", f.c_str());
            if (!failures.empty()) {
                std::fprintf(stderr, "chaatara-sim: stopped after %.2f s\n",
                             engine::Time::UnscaledTimeSinceStart());
                exitCode = 1;
            }
        }
        if (exitCode == 0 && !options.screenshot.empty() && !sim::TakeScreenshot(engine, options.screenshot))
            exitCode = 1;
        if (options.startupReport) std::printf("%s\n", startup.Summary().c_str());
        engine.Shutdown();
        if (options.frameReport) std::printf("%s\n", engine.FrameReport().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "chaatara-sim: uncaught error: %s\n", e.what());
        exitCode = 1;
    }
    engine::Log::RemoveReceiver(counter);
    Orlenta::GameLogger::SetRecordHook(nullptr);
    if (uncaught > 0 && exitCode == 0) exitCode = 1;
    return exitCode;
}
