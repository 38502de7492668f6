#include "framework/ui/TypingSound.h"

#include <utility>

namespace Orlenta {

int32_t TypingSound::Play() {
    if (s_play) return s_play();
    return 0;
}

void TypingSound::Stop(int32_t serialId) {
    if (s_stop) {
        s_stop(serialId);
        return;
    }
}

void TypingSound::SetHandlers(std::function<int32_t()> play, std::function<void(int32_t)> stop) {
    s_play = std::move(play);
    s_stop = std::move(stop);
}

}  // namespace Orlenta
