#pragma once

namespace Chaatara::Game {

// The guides the player sees once, each kept in the save once it was done
// or skipped.
enum class GuideKind { FirstDay, OutSide, FirstUpgrade };

// Whether a guide was already shown, in the loaded save (true without one:
// nothing to show it to). A runner that plays from new saves can turn every
// guide off for the run.
class GuideRecord {
public:
    static bool IsDone(GuideKind kind);
    // Marks it done in the save and writes the save.
    static void MarkDone(GuideKind kind);
    static void SetEnabled(bool enabled) { _enabled = enabled; }
    static bool Enabled() { return _enabled; }

private:
    static inline bool _enabled = true;
};

}  // namespace Chaatara::Game
