/*
 * Turns a sound file or a block of encoded bytes into a mixer chunk and its length in seconds. The
 * factories all end in Decode, which takes over the stream it is given and closes it on success
 * and failure alike. They check that the mixer is open before they make a stream, because decoding
 * converts the samples to the mixer's output format.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Decode(SDL_RWops* rw, std::string name) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio || !audio->IsOpen()) {
        if (rw) SDL_RWclose(rw);
        Log::Error("Audio clip " + name + ": the audio mixer is not open");
        return nullptr;
    }
    if (!rw) {
        Log::Error("Audio clip " + name + ": " + SDL_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);  // closes rw
    if (!chunk) {
        Log::Error("Audio clip " + name + " cannot be decoded: " + Mix_GetError());
        return nullptr;
    }
    // alen counts bytes after that conversion. At 44100 Hz, 2 channels and 2 bytes a sample, a
    // second takes 176400 bytes, so 88200 bytes last 0.5 s.
    const double bytesPerSecond =
        static_cast<double>(audio->Frequency()) * audio->OutputChannels() * audio->BytesPerSample();
    const float length = bytesPerSecond > 0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0;
    return std::shared_ptr<AudioClip>(new AudioClip(chunk, std::move(name), length));
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
    // The mixer first: a failure to open it is the error to report.
    if (AudioSystem* a = AudioSystem::Current(); !a || !a->IsOpen()) return Decode(nullptr, path);
    return Decode(SDL_RWFromFile(path.c_str(), "rb"), path);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string_view bytes, std::string name) {
    if (AudioSystem* a = AudioSystem::Current(); !a || !a->IsOpen()) return Decode(nullptr, std::move(name));
    if (bytes.empty()) {
        Log::Error("Audio clip " + name + ": no bytes");
        return nullptr;
    }
    // SDL reads the bytes in place. They need to last only through this call, as Decode has read
    // and closed the stream when it returns.
    return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::FromAsset(const AudioClipData& data) {
    if (!data.bytes.empty()) return FromBytes(data.bytes, data.address);
    return FromFile(data.path);
}

AudioClip::~AudioClip() {
    if (_chunk) Mix_FreeChunk(_chunk);
}

}  // namespace engine
