#pragma once
#include <cstdint>
#include <functional>

#include "framework/SoundName.h"

namespace Orlenta {

// The looping typing sound of the typewriter text: "story_typewriter.mp3"
// in the sound group "Effect" (volume 1, from the start, looping, not muted,
// not forced), stopped by its serial id.
class TypingSound {
public:
    static inline constexpr const char* SoundFile = SoundName::TypeWords;
    static inline constexpr const char* Group = "Effect";

    // Starts the sound; its serial id (0 when nothing could be asked to play).
    static int32_t Play();
    // Stops the sound of a serial id (0 stops nothing).
    static void Stop(int32_t serialId);

    // Replaces the sound manager (tests); empty functions restore it.
    static void SetHandlers(std::function<int32_t()> play, std::function<void(int32_t)> stop);

private:
    static inline std::function<int32_t()> s_play;
    static inline std::function<void(int32_t)> s_stop;
};

}  // namespace Orlenta
