#pragma once
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;
struct SDL_RWops;

namespace engine {

struct AudioClipData;

// A decoded sound (WAV, OGG, MP3 or FLAC), ready for the mixer: the samples
// are converted to the mixer's format when the clip is made, so making one
// opens the engine's audio (AudioSystem) if it is not open yet. Failures are
// logged and give null.
class AudioClip {
public:
    [[nodiscard]] static std::shared_ptr<AudioClip> FromFile(const std::string& path);
    static std::shared_ptr<AudioClip> FromBytes(std::string_view bytes, std::string name);
    // A clip loaded through the asset system (its bytes, else its file).
    static std::shared_ptr<AudioClip> FromAsset(const AudioClipData& data);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    // Seconds of sound.
    float Length() const { return _length; }
    Mix_Chunk* Chunk() const { return _chunk; }

private:
    AudioClip(Mix_Chunk* chunk, std::string name, float length)
        : _chunk(chunk), _name(std::move(name)), _length(length) {}
    static std::shared_ptr<AudioClip> Decode(SDL_RWops* rw, std::string name);
    Mix_Chunk* _chunk;
    std::string _name;
    float _length;
};

}  // namespace engine
