/*
 * Owns the SDL_mixer device and shares out its channels among audio sources. _owners maps each
 * channel to its source and _free is a stack of unused channels, which doubles in supply when it
 * runs dry. The mixer's callback puts finished channels in a global queue under a mutex, and
 * PumpFinished empties that queue on the main thread and tells the sources whose sound really
 * ended. Commit then lets each source send its pending requests to the mixer.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The mixer's finished-channel callback runs on the audio thread (or inside
// a halt on the main thread): it only queues the channel.
std::mutex g_newsMutex;
// Global because the mixer's callback receives nothing but a channel number; every access holds
// g_newsMutex.
std::vector<int> g_news;

void OnChannelFinished(int channel) {
    {
        std::lock_guard<std::mutex> lock(g_newsMutex);
        g_news.push_back(channel);
    }
    // A sleeping loop hears of it at once (whoever waits for the sound's end).
    Engine::WakeFromAnyThread();
}

constexpr int kFirstChannels = 16;

}  // namespace

AudioSystem::AudioSystem() {
    Open();
}

// Goes through GetAudio, while Existing looks at the stored pointer and may return null for an
// engine that has no audio system yet.
AudioSystem* AudioSystem::For(Engine* engine) {
    return engine ? &engine->GetAudio() : nullptr;
}

AudioSystem* AudioSystem::Current() {
    return For(Engine::Current());
}

AudioSystem* AudioSystem::Existing() {
    Engine* engine = Engine::Current();
    return engine ? engine->Systems().audio.get() : nullptr;
}

// Leaves _open false on failure, which turns the channel and frame methods into no-ops instead of
// errors.
bool AudioSystem::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device (") + SDL_GetError() + "): sounds play silently");
        // The second attempt uses SDL's silent driver, so a machine without a sound device still
        // gets a working mixer.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Error(std::string("Audio cannot start: ") + SDL_GetError());
            return false;
        }
    }
    // Recorded before the mixer opens, so the destructor shuts the SDL subsystem down even if
    // Mix_OpenAudio fails.
    _sdlAudio = true;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("The audio mixer cannot open: ") + Mix_GetError());
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may have settled on another format than the one requested, so the real values are
    // read back. A 16-bit format gives 2 bytes per sample.
    Mix_QuerySpec(&frequency, &format, &channels);
    _frequency = frequency;
    _outputChannels = channels;
    _bytesPerSample = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8);
    {
        std::lock_guard<std::mutex> lock(g_newsMutex);
        g_news.clear();
        g_news.reserve(64);
    }
    Mix_ChannelFinished(&OnChannelFinished);
    Mix_AllocateChannels(kFirstChannels);
    _owners.assign(kFirstChannels, {});
    // Pushed from high to low because channels are taken from the back: channel 0 goes out first.
    for (int i = kFirstChannels; i-- > 0;) _free.push_back(i);
    _open = true;
    return true;
}

AudioSystem::~AudioSystem() {
    if (_open) {
        // The callback is removed before the halt, so stopping all channels neither queues news
        // nor wakes the engine during shutdown.
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
    // The check skips the call when SDL's audio has already been shut down elsewhere.
    if (_sdlAudio && SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard<std::mutex> lock(g_newsMutex);
    g_news.clear();
}

// Tries the free stack, then channels whose owner is gone, and only then grows the mixer. Returns
// -1 when audio is not open.
int AudioSystem::AcquireChannel(AudioSource* source) {
    if (!_open) return -1;
    if (_free.empty()) {
        // Channels of sources that went without giving theirs back.
        for (size_t i = 0; i < _owners.size(); ++i)
            if (_owners[i].Expired()) {
                Mix_HaltChannel(static_cast<int>(i));
                _owners[i].Reset();
                _free.push_back(static_cast<int>(i));
            }
    }
    if (_free.empty()) {
        const int old = static_cast<int>(_owners.size());
        const int grown = old * 2;
        // The mixer's channel count and _owners must grow together, as the channel number is the
        // index. From 16 to 32, channels 31 down to 16 are pushed, so 16 is handed out next.
        Mix_AllocateChannels(grown);
        _owners.resize(static_cast<size_t>(grown));
        for (int i = grown; i-- > old;) _free.push_back(i);
    }
    const int channel = _free.back();
    _free.pop_back();
    _owners[static_cast<size_t>(channel)] = Ref<AudioSource>(source);
    return channel;
}

// A channel must be given back once per acquisition: the free stack is not searched for
// duplicates, and a second entry would let two sources share it.
void AudioSystem::ReleaseChannel(int channel) {
    if (!_open || channel < 0 || channel >= static_cast<int>(_owners.size())) return;
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MIX_MAX_VOLUME);
    _owners[static_cast<size_t>(channel)].Reset();
    _free.push_back(channel);
}

void AudioSystem::PumpFinished() {
    if (!_open) return;
    // Emptying _news before the swap hands the audio thread an empty vector, and keeps the lock to
    // a pointer exchange.
    _news.clear();
    {
        std::lock_guard<std::mutex> lock(g_newsMutex);
        _news.swap(g_news);
    }
    // Runs without the lock: Finished can reach user code that halts a channel, and the mixer then
    // calls OnChannelFinished on this same thread, which would deadlock on the mutex. News queued
    // meanwhile waits for the next pump.
    for (int channel : _news) {
        ++_newsCount;
        if (channel < 0 || channel >= static_cast<int>(_owners.size())) continue;
        AudioSource* s = _owners[static_cast<size_t>(channel)].Get();
        // Stale news (a stopped sound, or one replaced since) finds the
        // channel busy again or its source not playing.
        if (!s || !s->_playing || s->_startPending || Mix_Playing(channel)) continue;
        s->Finished();
    }
}

void AudioSystem::Commit() {
    if (!_open) return;
    for (size_t i = 0; i < _owners.size(); ++i)
        if (AudioSource* s = _owners[i].Get()) s->Commit();
}

}  // namespace engine
