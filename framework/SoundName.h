#pragma once

namespace Orlenta {

// File names of sounds under the sound folder.
class SoundName {
public:
    // The typing sound of the typewriter text.
    static constexpr const char* TypeWords = "story_typewriter.mp3";
};

}  // namespace Orlenta
