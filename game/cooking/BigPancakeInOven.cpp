/*
 * Switches the oven window between four looks by applying one style at a time, and remembers the
 * current look for Shown and the debug text.
 */
#include "game/cooking/BigPancakeInOven.h"

#include "engine/assets/TypeRegistry.h"

namespace Chaatara::Game {

void BigPancakeInOven::Show(Look look) {
    // Only records the look; the starting value Empty applies no style until a Show call is made.
    _shown = look;
    switch (look) {
        case Look::Empty:
            emptyStyle.Apply();
            break;
        case Look::Raw:
            rawStyle.Apply();
            break;
        case Look::Normal:
            normalStyle.Apply();
            break;
        case Look::Over:
            overStyle.Apply();
            break;
    }
}

const char* BigPancakeInOven::LookName(Look look) {
    switch (look) {
        case Look::Empty:
            return "empty";
        case Look::Raw:
            return "raw";
        case Look::Normal:
            return "normal";
        case Look::Over:
            return "over";
    }
    // Reached only by a value outside the enum, which is then reported as empty.
    return "empty";
}

std::string BigPancakeInOven::DebugState() const {
    return std::string("look=") + LookName(_shown);
}

void BigPancakeInOven::Describe(engine::FieldVisitor& v) {
    v.Field("emptyStyle", emptyStyle);
    v.Field("rawStyle", rawStyle);
    v.Field("normalStyle", normalStyle);
    v.Field("overStyle", overStyle);
}

}  // namespace Chaatara::Game
