// The music and effects settings over the shipped sound configuration and
// sounds: each switch mutes only its own group, at Init and on change, and a
// switch that is off stays in force over a restart.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../../engine/assets/AssetTestSupport.h"
#include "SaveTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/task/Routine.h"
#include "framework/ResourceManager.h"
#include "framework/SoundManager.h"
#include "framework/SoundName.h"
#include "game/data/SettingManager.h"

namespace {

using Orlenta::ResourceManager;
using Orlenta::SoundManager;

class SettingSoundTest : public ::testing::Test {
protected:
    void SetUp() override { path = fx.dir + "/Preferences.json"; }
    void TearDown() override {
        SettingManager::Instance()->Dispose();
        ResourceManager::Instance()->Dispose();
    }

    // A new run of the game: a new engine over the built content, the sound
    // manager with the shipped groups, the settings over the same store file.
    SettingManager* Restart() {
        SettingManager::Instance()->Dispose();
        ResourceManager::Instance()->Dispose();
        fx.eng.reset();
        engine::AssetSystem::Get().Reset();
        engine::EngineConfig config;
        config.headless = true;
        config.fixedFrameSeconds = 1.0 / 60.0;
        fx.eng = std::make_unique<engine::Engine>(config);
        fx.eng->Scenes().CreateScene("Test");
        engine::AppInfo::SetAssetRoot(std::string(CHAATARA_BIN_DIR) + "/Assets");
        engine::Task::Run(ResourceManager::Instance()->Init());
        fx.eng->RunFrame();
        SoundManager::Instance()->LoadSoundConfig();
        store.emplace(path);
        SettingManager* settings = SettingManager::Instance();
        settings->UseStore(&*store);
        return settings;
    }
    static bool GroupMuted(const std::string& key) {
        Orlenta::SoundGroup* group = SoundManager::Instance()->GetGroup(key);
        EXPECT_NE(group, nullptr) << key;
        if (!group) return false;
        for (auto& agent : group->Agents()) EXPECT_EQ(agent->Source()->mute, group->Mute()) << key;
        return group->Mute();
    }
    // The mixer volume of the agent that plays `serialID` in `group`; -2 when none does.
    static int MixerVolume(const std::string& group, int32_t serialID) {
        for (auto& agent : SoundManager::Instance()->GetGroup(group)->Agents())
            if (agent->SerialID == serialID) return agent->Source()->MixerVolume();
        return -2;
    }

    testsupport::TempAssetRoot scope;  // gives the asset root and the asset system back afterwards
    savetest::EngineFixture fx;
    std::string path;
    std::optional<engine::Preferences> store;
};

TEST_F(SettingSoundTest, EachSwitchMutesOnlyItsGroupAndStaysInForceOverARestart) {
    SettingManager* settings = Restart();
    settings->Init();
    EXPECT_FALSE(GroupMuted(SoundManager::BGMGroup));
    EXPECT_FALSE(GroupMuted(SoundManager::EffectGroup));

    // The typewriter's sound by its mp3 name, and music; then the music goes off.
    SoundManager* sound = SoundManager::Instance();
    const int32_t typing =
        sound->Play(Orlenta::SoundName::TypeWords, SoundManager::EffectGroup, {.volume = 1, .loop = true});
    const int32_t music = sound->PlayBGM("bgm_main_loop.wav", 1);
    fx.eng->RunFrame();
    fx.eng->RunFrame();
    EXPECT_EQ(MixerVolume(SoundManager::EffectGroup, typing), 128);
    EXPECT_EQ(MixerVolume(SoundManager::BGMGroup, music), 128);
    settings->SetBGM(false);
    fx.eng->RunFrame();
    EXPECT_TRUE(GroupMuted(SoundManager::BGMGroup));
    EXPECT_FALSE(GroupMuted(SoundManager::EffectGroup));
    EXPECT_EQ(MixerVolume(SoundManager::BGMGroup, music), 0);
    EXPECT_EQ(MixerVolume(SoundManager::EffectGroup, typing), 128) << "effects keep playing";

    settings = Restart();
    EXPECT_FALSE(GroupMuted(SoundManager::BGMGroup)) << "the configuration alone mutes nothing";
    settings->Init();
    EXPECT_TRUE(GroupMuted(SoundManager::BGMGroup));
    EXPECT_FALSE(GroupMuted(SoundManager::EffectGroup));
    settings->SetEffectSound(false);
    settings->SetBGM(true);
    EXPECT_FALSE(GroupMuted(SoundManager::BGMGroup));
    EXPECT_TRUE(GroupMuted(SoundManager::EffectGroup));

    settings = Restart();
    settings->Init();
    EXPECT_FALSE(GroupMuted(SoundManager::BGMGroup));
    EXPECT_TRUE(GroupMuted(SoundManager::EffectGroup));
    EXPECT_TRUE(settings->BGM());
    EXPECT_FALSE(settings->EffectSound());
    EXPECT_TRUE(fx.Find("播放音频失败").empty());
}

}  // namespace
