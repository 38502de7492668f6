/*
 * Expands the event table into one switch case per event, so two events sharing an id fail to
 * compile.
 */
#include "framework/GameEventType.h"

namespace Orlenta {

std::string GameEventTypeName(GameEventType type) {
    switch (type) {
#define ORLENTA_EVENT_NAME(name, id, ...) \
    case GameEventType::name:             \
        return #name;
        ORLENTA_GAME_EVENTS(ORLENTA_EVENT_NAME)
#undef ORLENTA_EVENT_NAME
    }
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace Orlenta
