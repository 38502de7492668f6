/*
 * Sends Play and Stop to the replacement handlers where set, and otherwise to the sound manager.
 * The id that Play returns is the one to give to Stop.
 */
#include "framework/ui/TypingSound.h"

#include <utility>

#include "framework/SoundManager.h"

namespace Orlenta {

int32_t TypingSound::Play() {
    if (s_play) return s_play();
    SoundPlayParam param;
    param.volume = 1;
    param.time = 0;
    param.loop = true;
    param.mute = false;
    param.force = false;
    SoundManager* sound = SoundManager::Instance();
    return sound ? sound->Play(SoundFile, Group, param) : 0;
}

void TypingSound::Stop(int32_t serialId) {
    // A handler receives the id unchecked, 0 included.
    if (s_stop) {
        s_stop(serialId);
        return;
    }
    if (serialId == 0 || !SoundManager::HasInstance()) return;
    SoundManager::Instance()->Stop(serialId);
}

void TypingSound::SetHandlers(std::function<int32_t()> play, std::function<void(int32_t)> stop) {
    // Each handler works alone: if one is empty, its call still goes to the sound manager.
    s_play = std::move(play);
    s_stop = std::move(stop);
}

}  // namespace Orlenta
