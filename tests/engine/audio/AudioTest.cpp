/*
 * Plays generated WAV data and shipped sounds through audio sources and checks clip length, end of
 * sound, mute, pause, looping and channel use. Sound runs in real time while the engine moves only
 * when a frame is run, so the tests alternate frames with short sleeps until something has
 * happened or a time limit is reached. Changes to volume and mute are made on the source and read
 * back as a mixer volume after the next frame. End-of-sound news reaches the source's onFinished
 * callback while frames run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../core/EngineTestSupport.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/NodeDocument.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"
#include "engine/platform/AppInfo.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A 16-bit PCM WAV file of a quiet sine.
std::string MakeWav(int rate, int channels, int frames) {
    std::string out;
    // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&out](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    // Two bytes for each sample: 1100 mono frames make 2200 bytes.
    const uint32_t data = static_cast<uint32_t>(frames * channels * 2);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + data);
    out += "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM. The fields that follow are channels, frame rate, bytes a second,
    // bytes a frame and bits a sample, in this fixed order.
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out += "data";
    u32(data);
    // Samples are interleaved, with the same value on each channel of a frame. The cast through
    // int16_t keeps the bit pattern of negative values.
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            u16(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.05))));
    return out;
}

// Headless, on SDL's dummy audio driver, which plays in real time: the tests
// that wait for a sound to end run frames with short sleeps.
class AudioTest : public ::testing::Test {
protected:
    // Declared before the scene, because the initialiser of that member already uses the engine.
    std::unique_ptr<engine::Engine> e = testsupport::MakeEngine(1.0 / 60.0);
    engine::Scene* scene = e->Scenes().CreateScene("Audio");

    AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip) {
        AudioSource* s = engine::Node::Create(name)->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        return s;
    }
    // Runs frames until `done` or `seconds` of real time; whether it came.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the clock, so news that came with the last frame still
        // counts even if the time has run out.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            e->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return true;
    }
    void RunFor(double seconds) {
        // The condition never holds, so this runs for the full time and the false result means
        // nothing.
        RunUntil([] { return false; }, seconds);
    }
};

TEST_F(AudioTest, ClipLengthFromTheDecodedSamples) {
    struct Case {
        int rate, channels, frames;
        float seconds;
    } cases[] = {
        {22050, 1, 11025, 0.5f}, {44100, 2, 11025, 0.25f}, {8000, 1, 8000, 1.0f}, {48000, 2, 4800, 0.1f}};
    // Length is frames over rate, whatever the number of channels: 11025 stereo frames at 44100 a
    // second last 0.25 s, though they hold 22050 samples.
    for (const auto& c : cases) {
        auto clip = AudioClip::FromBytes(MakeWav(c.rate, c.channels, c.frames), "test.wav");
        ASSERT_TRUE(clip) << c.rate;
        EXPECT_NEAR(clip->Length(), c.seconds, 0.002) << c.rate << " Hz, " << c.channels << " channels";
    }
    // The generated game sounds, as shipped.
    struct Shipped {
        const char* file;
        float seconds;
    } shipped[] = {{"story_typewriter.wav", 0.56f},
                   {"button_click.wav", 0.09f},
                   {"coin.wav", 0.55f},
                   {"sizzle_loop.wav", 2.0f},
                   {"bgm_main_loop.wav", 9.6f}};
    for (const auto& s : shipped) {
        auto clip = AudioClip::FromFile(std::string(CHAATARA_SOURCE_DIR) + "/Assets/GameRes/Sound/" + s.file);
        ASSERT_TRUE(clip) << s.file;
        EXPECT_NEAR(clip->Length(), s.seconds, 0.002) << s.file;
    }
    // The capture starts before the two bad inputs, so each must account for exactly one logged
    // error.
    testsupport::LogCapture log;
    EXPECT_FALSE(AudioClip::FromBytes("RIFF but not a sound at all", "bad.wav"));
    EXPECT_FALSE(AudioClip::FromFile("/nonexistent/sound.wav"));
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 2u);
}

TEST_F(AudioTest, TheEndOfASoundIsToldOnTheMainThread) {
    AudioSource* s = Source("beep", AudioClip::FromBytes(MakeWav(22050, 1, 1100), "beep.wav"));  // 0.05 s
    const auto mainThread = std::this_thread::get_id();
    int finished = 0;
    bool onMain = false;
    // Set before Play, so even a very short sound cannot end unheard. The thread is compared
    // inside the callback, the only place where the answer counts.
    s->onFinished = [&] {
        ++finished;
        onMain = std::this_thread::get_id() == mainThread;
    };
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 3.0)) << "no news of the end";
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(s->IsPlaying());
    // Goes on running frames after the end, to catch a second notification for the same sound.
    RunFor(0.1);
    EXPECT_EQ(finished, 1);

    // Stopped, replaced or played again: no stale news ends the new sound.
    AudioSource* longer = Source("long", AudioClip::FromBytes(MakeWav(22050, 1, 22050), "long.wav"));  // 1 s
    int longFinished = 0;
    longer->onFinished = [&] { ++longFinished; };
    longer->Play();
    RunFor(0.1);
    longer->Stop();
    longer->Play();
    RunFor(0.1);
    longer->Play();  // again, from the start
    // All the waits since the first Play add up to 0.5 s and the clip lasts 1 s, so any call to
    // onFinished by now would be news of a sound that was stopped or replaced.
    RunFor(0.3);
    EXPECT_TRUE(longer->IsPlaying());
    EXPECT_EQ(longFinished, 0);
    // Stopping by hand is not an end: onFinished stays silent.
    longer->Stop();
    RunFor(0.1);
    EXPECT_EQ(longFinished, 0);
    EXPECT_FALSE(longer->IsPlaying());
}

TEST_F(AudioTest, MuteIsVolumeZeroAndTheSoundGoesOn) {
    AudioSource* s = Source("music", AudioClip::FromBytes(MakeWav(22050, 1, 22050), "music.wav"));
    s->volume = 0.5f;
    s->Play();
    s->mute = true;  // set in the same frame as Play: the sound starts muted
    e->RunFrame();
    EXPECT_EQ(s->MixerVolume(), 0);
    EXPECT_TRUE(s->IsPlaying());
    s->mute = false;
    e->RunFrame();
    // Full volume is 128 on the mixer, so 0.5 gives 64. The source kept its volume while muted,
    // and nothing had to be restored by hand.
    EXPECT_EQ(s->MixerVolume(), 64);
    s->volume = 1;
    e->RunFrame();
    EXPECT_EQ(s->MixerVolume(), 128);
}

TEST_F(AudioTest, PauseHoldsTheSoundAndLoopKeepsItGoing) {
    auto beep = AudioClip::FromBytes(MakeWav(22050, 1, 1100), "beep.wav");  // 0.05 s
    // Longer than one mixer pass, which may run between Play and Pause.
    auto tone = AudioClip::FromBytes(MakeWav(22050, 1, 4410), "tone.wav");  // 0.2 s
    AudioSource* paused = Source("paused", tone);
    int pausedEnds = 0;
    paused->onFinished = [&] { ++pausedEnds; };
    paused->Play();
    // No frame is run between Play and Pause, so the pause must take hold at once.
    paused->Pause();
    EXPECT_FALSE(paused->IsPlaying());
    EXPECT_TRUE(paused->IsPaused());
    AudioSource* looped = Source("looped", beep);
    int loopEnds = 0;
    looped->onFinished = [&] { ++loopEnds; };
    looped->loop = true;
    looped->Play();
    RunFor(0.6);  // three lengths of the paused clip, twelve of the looped one
    EXPECT_EQ(pausedEnds, 0);
    EXPECT_EQ(loopEnds, 0);
    EXPECT_TRUE(looped->IsPlaying());

    paused->UnPause();
    looped->loop = false;  // the pass under way is the last
    // Both counts must be exactly 1: the passes the looped sound had already made are not
    // reported, only its last.
    EXPECT_TRUE(RunUntil([&] { return pausedEnds == 1 && loopEnds == 1; }, 3.0));
    EXPECT_FALSE(looped->IsPlaying());
}

TEST_F(AudioTest, ASourceFromADocumentLoadsItsClipByAddressAtPlay) {
    constexpr const char* kDoc = R"({"nodes": [{"name": "Grill", "components": [{"type": "AudioSource",
        "fields": {"clip": "Assets/GameRes/Sound/sizzle_loop.wav", "volume": 0.25, "loop": true}}]}]})";
    // The checkout's own content tree.
    const std::string oldRoot = engine::AppInfo::AssetRoot();
    // The root is changed first, then the asset system is reset, then the catalogue is scanned,
    // since the scan reads the new root.
    engine::AppInfo::SetAssetRoot(std::string(CHAATARA_SOURCE_DIR) + "/Assets");
    engine::AssetSystem::Get().Reset();
    engine::AssetSystem::Get().SetCatalog(engine::Catalog::Scan(engine::AppInfo::AssetRoot()));
    // Restores from a destructor, because a failing ASSERT returns from the test early and would
    // otherwise leave the changed root to later tests.
    struct Restore {
        std::string root;
        ~Restore() {
            engine::AppInfo::SetAssetRoot(root);
            engine::AssetSystem::Get().Reset();
        }
    } restore{oldRoot};

    std::string error;
    auto doc = engine::NodeDocument::Parse("Assets/GameRes/Scenes/AudioTest.scene", kDoc, &error);
    ASSERT_TRUE(doc) << error;
    auto roots = doc->Build(scene, nullptr, true, &error);
    ASSERT_EQ(roots.size(), 1u) << error;
    auto* s = roots[0]->GetComponent<AudioSource>();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->loop);
    // Building keeps the clip empty; Play loads it, and it is there as soon as Play returns.
    EXPECT_FALSE(s->clip);
    s->Play();
    ASSERT_TRUE(s->clip);
    EXPECT_NEAR(s->clip->Length(), 2.0f, 0.002);
    e->RunFrame();
    // 0.25 of 128 is 32, so the volume from the document reaches the mixer.
    EXPECT_EQ(s->MixerVolume(), 32);
}

TEST_F(AudioTest, EverySourceHasAChannelOfItsOwn) {
    auto beep = AudioClip::FromBytes(MakeWav(22050, 1, 2205), "beep.wav");
    std::set<int> channels;
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 24; ++i) {  // more than the mixer starts with
        sources.push_back(Source("s" + std::to_string(i), beep));
        sources.back()->Play();
        // The set drops duplicates, so 24 entries mean 24 different channels. -1 is ruled out
        // separately, since it would count as one of them.
        channels.insert(sources.back()->Channel());
    }
    EXPECT_EQ(channels.size(), 24u);
    EXPECT_FALSE(channels.count(-1));
    e->RunFrame();
    for (auto* s : sources) EXPECT_TRUE(s->IsPlaying());
    // A destroyed source gives its channel back for the next one.
    const int freed = sources[3]->Channel();
    engine::Destroy(sources[3]->GetNode());
    e->RunFrame();
    AudioSource* next = Source("next", beep);
    next->Play();
    EXPECT_EQ(next->Channel(), freed);
}

}  // namespace
