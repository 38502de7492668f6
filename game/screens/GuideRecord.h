#pragma once

namespace Chaatara::Game {

// The guides the player sees once, each kept in the save once it was done
// or skipped.
enum class GuideKind { FirstDay, OutSide, FirstUpgrade };

// Whether a guide was already shown, in the loaded save (true without one:
// nothing to show it to). Guides are off unless turned on: the game turns
// them on at its start; tests and the headless runner, which play from new
// saves, leave them off unless they play them.
class GuideRecord {
public:
    static bool IsDone(GuideKind kind);
    // Marks it done in the save and writes the save.
    static void MarkDone(GuideKind kind);
    static void SetEnabled(bool enabled) { _enabled = enabled; }
    static bool Enabled() { return _enabled; }

private:
    static inline bool _enabled = false;
};

}  // namespace Chaatara::Game
