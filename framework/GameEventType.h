#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Math.h"

namespace Orlenta {

// Every event, one line each: its name, its 32-bit id and the types of its
// arguments (bool, int32_t, float, engine::Vec3 or std::any). The gaps between
// ids are part of the id space. Adding an event is adding its line.
#define ORLENTA_GAME_EVENTS(EVENT)                                        \
    EVENT(GameStartUp, 0)                                                 \
    EVENT(ChangeLanguage, 1)                                              \
    EVENT(IAPInitSuccess, 2)                                              \
    EVENT(DayRefresh, 10, bool /*newWeek*/)                               \
    EVENT(GameReady, 100)                                                 \
    EVENT(GetProp, 1001, int32_t /*propId*/, int32_t /*amountAdded*/)     \
    EVENT(UseProp, 1002, int32_t /*propId*/, int32_t /*amountRemoved*/)   \
    EVENT(EnergyUpdate, 1010)                                             \
    EVENT(IngredientLevelUp, 1111, int32_t /*ingredientId*/)              \
    EVENT(EquipmentLevelUp, 1121, int32_t /*equipmentId*/)                \
    EVENT(AroundingsLevelUp, 1131, int32_t /*surroundingsId*/)            \
    EVENT(RecordUpadte, 1201)                                             \
    EVENT(TaskUpdate, 1301)                                               \
    EVENT(UpdateLoadingViewProgress, 10001, float /*progress*/)           \
    EVENT(ShowPropFly, 10101, int32_t /*propId*/, engine::Vec3 /*world*/) \
    EVENT(GameTimeUpdate, 20001, float /*secondsLeft*/)

enum class GameEventType : int32_t {
#define ORLENTA_EVENT_ID(name, id, ...) name = id,
    ORLENTA_GAME_EVENTS(ORLENTA_EVENT_ID)
#undef ORLENTA_EVENT_ID
};

// Whether a value of type A becomes a D without narrowing.
template <class A, class D>
concept ConvertsWithoutNarrowing = requires(A&& a) {
    D{static_cast<A&&>(a)};
};

// The argument types of one event.
template <class... D>
struct EventArgs {
    using Function = std::function<void(D...)>;
    // Whether arguments of types A convert to the event's types without narrowing.
    template <class... A>
    static constexpr bool Accepts() {
        if constexpr (sizeof...(A) != sizeof...(D)) {
            return false;
        } else {
            return (ConvertsWithoutNarrowing<A, D> && ...);
        }
    }
    // Whether F can be called with the event's arguments.
    template <class F>
    static constexpr bool CallableBy() {
        return std::is_invocable_v<F&, D...>;
    }
};

// The argument types of event E, from its line above.
template <GameEventType E>
struct EventTraits;
#define ORLENTA_EVENT_TRAITS(name, id, ...) \
    template <>                             \
    struct EventTraits<GameEventType::name> : EventArgs<__VA_ARGS__> {};
ORLENTA_GAME_EVENTS(ORLENTA_EVENT_TRAITS)
#undef ORLENTA_EVENT_TRAITS

// The enumerator's name, or its number for a value without one.
std::string GameEventTypeName(GameEventType type);

}  // namespace Orlenta
