// The sound manager over SDL's dummy audio driver: groups and agents from the
// configuration, serial ids, the choice of agent (free, forced, dropped), the
// length limit in game time, mute and volume down to the mixer, and acting on
// sounds by id and by group.
#include "framework/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/assets/AssetTestSupport.h"
#include "../engine/core/EngineTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/task/Routine.h"
#include "framework/ResourceManager.h"
#include "framework/SoundConfig.h"

namespace {

using namespace Orlenta;

// A 16-bit mono PCM WAV file of `seconds` of a quiet tone at 8 kHz.
std::string MakeWav(double seconds) {
    // At 8000 frames a second with two bytes each, one second gives 8000 frames and 16000 bytes of
    // data.
    const int rate = 8000;
    const auto frames = static_cast<uint32_t>(std::lround(seconds * rate));
    std::string out;
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&out](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // The size of everything after this field: 36 bytes of remaining header plus the data, so
    // 16036 for one second.
    u32(36 + frames * 2);
    out += "WAVEfmt ";
    // The format block is 16 bytes long: PCM, one channel, frames per second, bytes per second,
    // bytes per frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(frames * 2);
    // The sample goes through int16_t first, because converting a negative floating-point value
    // straight to an unsigned type is undefined.
    for (uint32_t i = 0; i < frames; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 0.1))));
    return out;
}

constexpr const char* kConfig = "Assets/GameRes/Configs/SoundConfig.asset";
constexpr const char* kTwoGroups = R"({"$type": "SoundConfig", "groups": [
    {"key": "BGM", "agentCount": 3}, {"key": "Effect", "agentCount": 3}]})";

// Frames of a quarter second: game time sums exactly.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        tmp.Write("Assets/GameRes/Sound/long.wav", MakeWav(10));
        tmp.Write("Assets/GameRes/Sound/short.wav", MakeWav(1));
        // Has the right extension and opening letters, so it is catalogued like the others and
        // fails only in decoding.
        tmp.Write("Assets/GameRes/Sound/broken.wav", "RIFF, but no sound in it");
    }
    void TearDown() override {
        // The resource manager is a singleton that outlives the test, so it is disposed while the
        // engine is still there.
        ResourceManager::Instance()->Dispose();
        e.reset();
    }

    // Starts the resource manager over the tree and loads the configuration.
    SoundManager* Start(const char* config = kTwoGroups) {
        // With a null config no file is written, so the scan below finds no configuration.
        if (config) tmp.Write(kConfig, config);
        ResourceManager::Instance()->Dispose();
        // The scan has to follow the write above, or the configuration would be missing from the
        // catalogue; loading it in turn needs the resource manager initialised.
        tmp.UseScannedCatalog();
        engine::Task::Run(ResourceManager::Instance()->Init());
        e->RunFrame();
        SoundManager* sound = SoundManager::Instance();
        sound->Init();
        sound->LoadSoundConfig();
        return sound;
    }
    void Frames(int n) { testsupport::RunFrames(*e, n); }

    // The agent that plays `serialID` in `group`, or null.
    SoundAgent* AgentOf(const std::string& group, int32_t serialID) const {
        // The group must exist, since GetGroup answers null for an unknown key. Idle agents carry
        // id 0, so asking for 0 finds the first idle agent, not a sound.
        for (auto& a : SoundManager::Instance()->GetGroup(group)->Agents())
            if (a->SerialID == serialID) return a.get();
        return nullptr;
    }
    // The ids in agent order, with 0 for an idle agent; comparing the whole list also shows which
    // agent took a sound.
    std::vector<int32_t> Serials(const std::string& group) const {
        std::vector<int32_t> out;
        for (auto& a : SoundManager::Instance()->GetGroup(group)->Agents()) out.push_back(a->SerialID);
        return out;
    }
    // Plays in `group` and runs the frame that delivers the clip.
    int32_t PlayNow(const std::string& name, const std::string& group, SoundPlayParam param) {
        // The id comes back even if the request is dropped or fails, so callers look it up with
        // AgentOf to learn whether it plays.
        const int32_t id = SoundManager::Instance()->Play(name, group, param);
        e->RunFrame();
        return id;
    }

    testsupport::TempAssetRoot tmp;
    // Members are initialised in the order they are declared, so the engine has to stay above the
    // scene made from it. A quarter is exact in binary, so adding frames brings no rounding error.
    std::unique_ptr<engine::Engine> e = testsupport::MakeEngine(0.25);
    engine::Scene* scene = e->Scenes().CreateScene("Test");
    testsupport::LogCapture log;
};

TEST_F(SoundManagerTest, TheConfigurationMakesNamedAgentsUnderTheManagerWithTheGroupSettings) {
    const int32_t base = SoundAgent::index;  // the names count over every group made so far
    SoundManager* sound = Start(R"({"$type": "SoundConfig", "groups": [
        {"key": "BGM", "agentCount": 1, "_volume": 1},
        {"key": "Effect", "agentCount": 9},
        {"key": "Silent", "agentCount": 0},
        {"key": "Effect", "agentCount": 2, "_mute": true, "_volume": 0.25}]})");
    ASSERT_EQ(log.CountOfType(engine::LogType::Error), 0u) << log.Texts().front();
    // Four entries but three groups, because "Effect" appears twice.
    EXPECT_EQ(sound->GroupCount(), 3u);
    ASSERT_NE(sound->GetGroup("Silent"), nullptr);
    EXPECT_TRUE(sound->GetGroup("Silent")->Agents().empty());
    EXPECT_EQ(sound->GetGroup("Nope"), nullptr);

    // The later "Effect" replaced the earlier one: its agents carry its switch
    // and volume; the replaced group's nine objects go at the end of the frame.
    SoundGroup* effect = sound->GetGroup("Effect");
    ASSERT_EQ(effect->Agents().size(), 2u);
    EXPECT_TRUE(effect->Mute());
    EXPECT_EQ(sound->GetGroup("BGM")->Agents()[0]->Source()->GetNode()->Name(),
              "SoundAgent_BGM_" + std::to_string(base));
    // BGM takes number `base`, the first Effect the next nine up to base + 9, and Silent none, so
    // the second Effect starts at base + 10.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(effect->Agents()[i]->Source()->GetNode()->Name(),
                  "SoundAgent_Effect_" + std::to_string(base + 10 + static_cast<int32_t>(i)));
    for (auto& agent : effect->Agents()) {
        engine::AudioSource* source = agent->Source();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->GetNode()->Parent(), sound->GetNode());
        EXPECT_EQ(agent->GroupKey, "Effect");
        EXPECT_TRUE(agent->GroupMute());
        EXPECT_FLOAT_EQ(agent->GroupVolume(), 0.25f);
        // Idle: no id, own volume 0.5, not muted by itself, but silent with its group.
        EXPECT_EQ(agent->SerialID, 0);
        EXPECT_FLOAT_EQ(agent->Volume(), 0.5f);
        EXPECT_FALSE(agent->Mute());
        EXPECT_TRUE(source->mute);
        // Own volume times group volume, 0.5 * 0.25. The source carries the combined result, while
        // the agent's Volume and Mute above report only its own settings.
        EXPECT_FLOAT_EQ(source->volume, 0.125f);
        EXPECT_FALSE(source->playOnAwake);
        EXPECT_EQ(source->GetNode()->LocalScale().x, 1.0f);
    }
    // The replaced group's nine nodes are still children of the manager until this frame ends.
    e->RunFrame();
    EXPECT_EQ(sound->GetNode()->ChildCount(), 3u) << "one BGM agent and two Effect agents remain";
}

TEST_F(SoundManagerTest, AMissingOrBrokenConfigurationLeavesNoGroups) {
    struct Case {
        const char* name;
        const char* config;  // null: no file
    } cases[] = {
        {"no file", nullptr},
        {"groups not a list", R"({"$type": "SoundConfig", "groups": {"key": "BGM"}})"},
        {"a field of no group", R"({"$type": "SoundConfig", "groups": [{"key": "BGM", "agents": 3}]})"},
        {"another type", R"({"$type": "UIConfig", "groups": []})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new engine, so the fixture's own teardown is run by hand first; that
        // is also why the first id is 1 again in every case.
        TearDown();
        e = testsupport::MakeEngine(0.25);
        e->Scenes().CreateScene("Test");
        // The asset root is shared by all cases, so the previous case's file must go. Removing a
        // file that is not there is no error.
        std::filesystem::remove(tmp.root + "/GameRes/Configs/SoundConfig.asset");
        log.Clear();
        SoundManager* sound = Start(c.config);
        EXPECT_EQ(sound->GroupCount(), 0u);
        // Whatever is wrong with the file, the manager reports the same single line.
        EXPECT_EQ(log.Count("初始化声音管理器失败 ---> 未找到声音配置文件！"), 1u);
        // Plays still hand out ids; they report the missing group.
        EXPECT_EQ(sound->PlayEffect("short.wav"), 1);
        e->RunFrame();
        EXPECT_EQ(log.Count("播放音频失败！--- 资源【short.wav】 不存在组【Effect】"), 1u);
        sound->StopAll();  // nothing to act on, nothing breaks
        sound->SetGroupMute("Effect", true);
    }
}

TEST_F(SoundManagerTest, SerialIdsStartAtOneAndEveryRequestTakesOneEvenWhenItNeverPlays) {
    SoundManager* sound = Start();
    EXPECT_EQ(sound->PlayEffect("long.wav"), 1);
    EXPECT_EQ(sound->Play("long.wav", "Nope", {}), 2);  // no such group
    EXPECT_EQ(sound->PlayEffect("missing.wav"), 3);     // no such file
    EXPECT_EQ(sound->PlayEffect("broken.wav"), 4);      // not a sound
    EXPECT_EQ(sound->PlayEffect("../long.wav"), 5);     // not a safe address
    // Asking for the index takes an id as well: it returns 6, so the next sound gets 7.
    EXPECT_EQ(sound->GetSerialIndex(), 6);
    EXPECT_EQ(sound->PlayBGM("long.wav"), 7);
    e->RunFrame();
    EXPECT_EQ(log.Count("播放音频失败！--- 资源【long.wav】 不存在组【Nope】"), 1u);
    // The line about group "Nope" begins with the same words but is not among these three.
    EXPECT_EQ(log.Count("播放音频失败！"), 3u) << "missing, broken and unsafe";
    // Of the Effect requests only the first reached an agent; the failed ones left theirs idle.
    EXPECT_EQ(Serials("Effect"), (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(Serials("BGM"), (std::vector<int32_t>{7, 0, 0}));
    // The clip was decoded once and is shared by later plays of the file.
    const int32_t again = PlayNow("long.wav", "Effect", {});
    EXPECT_EQ(AgentOf("Effect", again)->Source()->clip, AgentOf("Effect", 1)->Source()->clip);
}

TEST_F(SoundManagerTest, AFullGroupDropsUnforcedSoundsAndForcedOnesTakeTheShortestPlannedLength) {
    SoundManager* sound = Start();
    // Effects: three play, the fourth is dropped silently.
    for (int i = 0; i < 3; ++i) sound->PlayEffect("long.wav", 1, 5);
    e->RunFrame();
    log.Clear();
    // Shorter than the three 5 s sounds that are playing, and still dropped: without force, length
    // plays no part.
    const int32_t dropped = PlayNow("long.wav", "Effect", {.volume = 1, .time = 1});
    EXPECT_EQ(Serials("Effect"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(AgentOf("Effect", dropped), nullptr);
    // A full group is an ordinary event, so dropping a sound writes nothing to the log.
    EXPECT_EQ(log.lines.size(), 0u);

    struct Case {
        const char* name;
        std::vector<SoundPlayParam> playing;
        size_t replaced;  // index of the agent that the forced sound takes
    } cases[] = {
        {"time limits", {{.time = 5}, {.time = 2}, {.time = 8}}, 1},
        {"clip lengths and limits", {{}, {.time = 3}, {.time = 0.5f}}, 2},  // 10 s, 3 s, 0.5 s
        {"equal lengths: the first", {{.time = 4}, {.time = 2}, {.time = 2}}, 1},
        {"all looping: the first", {{.loop = true}, {.loop = true}, {.loop = true}}, 0},
        {"loops never replaced before a length", {{.loop = true}, {.loop = true}, {}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties all three agents, so the sounds played next fill them in order and `replaced`
        // can be used as an agent index.
        sound->StopGroup("BGM");
        for (const auto& p : c.playing) PlayNow("long.wav", "BGM", p);
        const std::vector<int32_t> before = Serials("BGM");
        const int32_t forced = sound->PlayBGM("short.wav", 0.75f);
        e->RunFrame();
        // Exactly one id may change; the other two sounds must keep their agents.
        std::vector<int32_t> expected = before;
        expected[c.replaced] = forced;
        EXPECT_EQ(Serials("BGM"), expected);
        SoundAgent* agent = AgentOf("BGM", forced);
        ASSERT_NE(agent, nullptr);
        EXPECT_TRUE(agent->Loop());
        EXPECT_FLOAT_EQ(agent->Volume(), 0.75f);
        // PlayBGM loops its sound, and a loop has no planned end, which is also why loops are the
        // last to be replaced.
        EXPECT_EQ(agent->RemainTime(), std::numeric_limits<float>::infinity());
        EXPECT_FLOAT_EQ(agent->PlayElapsed(), 0.25f) << "counted from the frame it started";
    }
}

TEST_F(SoundManagerTest, SoundsEndAtTheirLengthLimitOrClipInGameTimeUnlessTheyLoop) {
    SoundManager* sound = Start();
    // All four start in the same frame, so one clock serves for the whole test; each frame adds
    // 0.25 s.
    const int32_t limited = sound->PlayEffect("long.wav", 1, 2);  // 10 s clip, 2 s limit
    const int32_t whole = sound->PlayEffect("short.wav");         // 1 s clip
    const int32_t paused = sound->PlayEffect("long.wav", 1, 1.5f);
    const int32_t looped = sound->Play("short.wav", "BGM", {.time = 2, .loop = true});
    e->RunFrame();  // delivers the clips and counts the first quarter
    sound->Pause(paused);
    EXPECT_TRUE(AgentOf("Effect", paused)->Source()->IsPaused());
    Frames(2);  // 0.75 s
    ASSERT_NE(AgentOf("Effect", whole), nullptr);
    // Still the full second after 0.75 s of play: RemainTime gives the planned length, not what is
    // left of it. The tolerance allows for a length taken from the decoded clip.
    EXPECT_NEAR(AgentOf("Effect", whole)->RemainTime(), 1.0f, 0.001f);
    Frames(2);  // 1.25 s: the whole clip has played
    EXPECT_EQ(AgentOf("Effect", whole), nullptr);
    EXPECT_NE(AgentOf("Effect", limited), nullptr);
    EXPECT_NE(AgentOf("Effect", paused), nullptr);
    e->RunFrame();  // 1.5 s: paused time counts too
    EXPECT_EQ(AgentOf("Effect", paused), nullptr);
    Frames(1);  // 1.75 s
    // The agent is kept by pointer, because AgentOf can no longer find it once the sound ends and
    // its id goes back to 0.
    SoundAgent* agent = AgentOf("Effect", limited);
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->Source()->IsPlaying());
    e->RunFrame();  // 2 s
    EXPECT_EQ(AgentOf("Effect", limited), nullptr);
    EXPECT_FALSE(agent->Source()->IsPlaying());
    EXPECT_EQ(agent->Source()->clip, nullptr);
    // An ended sound leaves its agent as if unused: stopped, without a clip, and with its clock at
    // zero.
    EXPECT_FLOAT_EQ(agent->PlayElapsed(), 0);

    Frames(8);  // 4 s in all
    // Neither the 1 s clip nor the 2 s limit ended it, as a looping sound ignores both; its clock
    // runs on across repeats.
    ASSERT_NE(AgentOf("BGM", looped), nullptr);
    EXPECT_FLOAT_EQ(AgentOf("BGM", looped)->PlayElapsed(), 4.0f);
}

TEST_F(SoundManagerTest, GroupMuteAndVolumeReachPlayingAndLaterSoundsAndKeepTheirOwnMute) {
    SoundManager* sound = Start();
    const int32_t plain = PlayNow("long.wav", "Effect", {.volume = 0.5f});
    const int32_t ownMute = PlayNow("long.wav", "Effect", {.volume = 1, .mute = true});
    const int32_t music = sound->PlayBGM("long.wav", 1);
    e->RunFrame();
    engine::AudioSource* plainSource = AgentOf("Effect", plain)->Source();
    // The mixer's full volume is 128, so 0.5 arrives as 64.
    EXPECT_EQ(plainSource->MixerVolume(), 64);
    EXPECT_EQ(AgentOf("Effect", ownMute)->Source()->MixerVolume(), 0);

    sound->SetGroupMute("Effect", true);
    // Started while the group is muted, so it must pick up the group's state and not only react to
    // later changes. The frame run here also carries the mute to the sounds already playing.
    const int32_t later = PlayNow("long.wav", "Effect", {.volume = 1});
    for (int32_t id : {plain, ownMute, later})
        EXPECT_EQ(AgentOf("Effect", id)->Source()->MixerVolume(), 0) << id;
    EXPECT_EQ(AgentOf("BGM", music)->Source()->MixerVolume(), 128) << "other groups keep playing";
    EXPECT_TRUE(plainSource->IsPlaying()) << "muted sounds go on silently";

    sound->SetGroupMute("Effect", false);
    sound->SetGroupVolume("Effect", 0.5f);
    // An unknown group is ignored and must not disturb the others.
    sound->SetGroupMute("Nope", true);
    sound->SetGroupVolume("Nope", 0);
    e->RunFrame();
    // Own volume, group volume and full scale multiplied: 0.5 * 0.5 * 128 = 32. The later sound,
    // with own volume 1, gets 64.
    EXPECT_EQ(plainSource->MixerVolume(), 32);
    EXPECT_EQ(AgentOf("Effect", later)->Source()->MixerVolume(), 64);
    EXPECT_EQ(AgentOf("Effect", ownMute)->Source()->MixerVolume(), 0) << "muted by its own request";
    EXPECT_FLOAT_EQ(sound->GetGroup("Effect")->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, PauseResumeAndStopActOnTheirIdOrGroupOnly) {
    SoundManager* sound = Start();
    // A volume other than the idle 0.5, so that the check after Stop can tell that it was reset.
    const int32_t a = PlayNow("long.wav", "Effect", {.volume = 0.8f});
    const int32_t b = PlayNow("long.wav", "Effect", {});
    const int32_t m = sound->PlayBGM("long.wav");
    e->RunFrame();
    // For ids that are playing only: AgentOf answers null for others, and the result is used
    // unchecked.
    auto source = [&](const std::string& g, int32_t id) { return AgentOf(g, id)->Source(); };

    sound->Pause(a);
    EXPECT_TRUE(source("Effect", a)->IsPaused());
    EXPECT_TRUE(source("Effect", b)->IsPlaying());
    sound->Resume(a);
    EXPECT_TRUE(source("Effect", a)->IsPlaying());

    sound->PauseGroup("Effect");
    sound->PauseGroup("Nope");
    EXPECT_TRUE(source("Effect", a)->IsPaused() && source("Effect", b)->IsPaused());
    EXPECT_TRUE(source("BGM", m)->IsPlaying());
    sound->ResumeGroup("Effect");
    EXPECT_TRUE(source("Effect", a)->IsPlaying() && source("Effect", b)->IsPlaying());

    sound->PauseAll();
    EXPECT_TRUE(source("BGM", m)->IsPaused() && source("Effect", b)->IsPaused());
    sound->ResumeAll();
    EXPECT_TRUE(source("BGM", m)->IsPlaying() && source("Effect", b)->IsPlaying());

    // Id 0 belongs to no sound that plays.
    sound->Stop(0);
    sound->Stop(99);
    // The third agent is idle with id 0, and stopping 0 must not be taken as a match for it; 99
    // was never handed out.
    EXPECT_EQ(Serials("Effect"), (std::vector<int32_t>{a, b, 0}));

    // Taken before the stop, since the id leads nowhere afterwards.
    SoundAgent* agent = AgentOf("Effect", a);
    sound->Stop(a);
    EXPECT_EQ(Serials("Effect"), (std::vector<int32_t>{0, b, 0}));
    EXPECT_FALSE(agent->IsPlaying);
    EXPECT_FALSE(agent->Source()->IsPlaying());
    EXPECT_FLOAT_EQ(agent->Volume(), 0.5f) << "after Stop, until the next play sets it";
    // The agent no longer holds this id, so resuming must not start it again.
    sound->Resume(a);  // a lost id does nothing
    EXPECT_FALSE(agent->Source()->IsPlaying());

    sound->StopGroup("Effect");
    sound->StopGroup("Nope");
    EXPECT_EQ(Serials("Effect"), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(Serials("BGM"), (std::vector<int32_t>{m, 0, 0}));
    sound->StopAll();
    EXPECT_EQ(Serials("BGM"), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(SoundManagerTest, AStopBeforeTheClipHasLoadedWinsOverTheLoad) {
    SoundManager* sound = Start();
    // Stopped by id, by group and all at once, each before its clip arrives.
    const int32_t byId = sound->Play("long.wav", "Effect", {.loop = true});
    // No frame has run yet, so no agent holds the id; the stop has to be remembered against the
    // request until its clip arrives.
    sound->Stop(byId);
    sound->PlayBGM("long.wav");
    sound->StopGroup("BGM");
    sound->Play("short.wav", "Effect", {.loop = true});
    sound->StopAll();
    // A sound asked for after the stops plays as usual.
    const int32_t later = sound->Play("short.wav", "Effect", {});
    // All four clips arrive in this one frame, the stopped ones included.
    e->RunFrame();
    EXPECT_EQ(Serials("BGM"), (std::vector<int32_t>{0, 0, 0}));
    // The last sound gets the first agent, so the stopped requests never occupied one, not even
    // the looping ones.
    EXPECT_EQ(Serials("Effect"), (std::vector<int32_t>{later, 0, 0}));
}

// The shipped configuration has the two groups the game plays in.
TEST(SoundConfigTest, TheShippedConfigurationHasTheGamesGroups) {
    // Read from the source tree and not from a temporary root, and parsed without an engine or a
    // resource manager.
    std::ifstream in(std::string(CHAATARA_SOURCE_DIR) + "/Assets/GameRes/Configs/SoundConfig.asset");
    std::stringstream text;
    text << in.rdbuf();
    // A missing file leaves the text empty, which makes parse throw, so the test fails here
    // instead of going on with an empty configuration.
    engine::ConfigAsset asset{kConfig, "SoundConfig", nlohmann::json::parse(text.str())};
    std::string error;
    auto config = SoundConfig::FromConfig(asset, &error);
    ASSERT_NE(config, nullptr) << error;
    std::vector<std::string> keys;
    for (const auto& g : config->groups) {
        keys.push_back(g.key);
        // A group with no agents could never play, and one that is muted or at volume 0 would
        // never be heard.
        EXPECT_GT(g.agentCount, 0) << g.key;
        EXPECT_FALSE(g.Mute()) << g.key;
        EXPECT_GT(g.Volume(), 0) << g.key;
    }
    // Compares the whole list, so an extra group or a changed order fails as well as a missing
    // one.
    EXPECT_EQ(keys, (std::vector<std::string>{SoundManager::BGMGroup, SoundManager::EffectGroup}));
}

}  // namespace
