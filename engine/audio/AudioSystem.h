#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioSource;
class Engine;

// The engine's audio: the SDL2_mixer device, opened on first use (a clip or
// a source asks) and closed with the engine. Without a sound device the
// mixer runs on SDL's "dummy" driver, so clips still decode and sources
// still play (silently). Frame hooks:
//  - FramePhase::Events: the news of channels that finished, queued by the
//    mixer's audio thread, handed to their sources on the main thread;
//  - FramePhase::EndOfFrame: what sources were asked to do this frame goes
//    to the mixer.
class AudioSystem {
public:
    static AudioSystem* For(Engine* engine);
    static AudioSystem* Current();
    static AudioSystem* Existing();
    ~AudioSystem();

    bool IsOpen() const { return _open; }
    int Frequency() const { return _frequency; }
    int OutputChannels() const { return _outputChannels; }
    int BytesPerSample() const { return _bytesPerSample; }

    // A mixer channel for a source (grown as needed), and back.
    int AcquireChannel(AudioSource* source);
    void ReleaseChannel(int channel);

    // Hands queued news to the sources (normally the Events hook).
    void PumpFinished();
    // Commits the sources' requests to the mixer (normally the EndOfFrame hook).
    void Commit();
    // News of finished channels handed over so far (stale ones included).
    uint64_t FinishedNewsCount() const { return _newsCount; }

private:
    friend class Engine;
    AudioSystem();
    bool Open();

    bool _open = false;
    bool _sdlAudio = false;
    int _frequency = 0, _outputChannels = 0, _bytesPerSample = 2;
    std::vector<Ref<AudioSource>> _owners;  // by channel
    std::vector<int> _free;
    std::vector<int> _news;
    uint64_t _newsCount = 0;
};

}  // namespace engine
