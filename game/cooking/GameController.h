#pragma once
#include <cstdint>
#include <string>

#include "framework/Singleton.h"
#include "game/cooking/DayRandom.h"
#include "game/cooking/Mode.h"
#include "game/data/RecordInfo.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// The working day of the cooking scene: brings up the gameplay managers,
// opens the game screen, counts the day's time down in whole seconds,
// collects the day's coins and served customers and, when the time is up,
// settles the customers still at the counter, records the day and opens
// its result.
class GameController : public Orlenta::SingletonDestroyMono<GameController> {
public:
    // The scene's controller, or none outside the cooking scene (never made
    // on demand, unlike Instance()).
    static GameController* Current() { return HasInstance() ? Instance() : nullptr; }

    // The day being played: the last recorded day plus 1.
    int32_t Day() const { return _day; }
    void SetDay(int32_t day) { _day = day; }
    Chaatara::Game::Mode GetMode() const { return _mode; }
    void SetMode(Chaatara::Game::Mode mode) { _mode = mode; }
    // Coins earned this day (the day's revenue).
    int32_t GetCoins() const { return _getCoins; }
    void SetCoins(int32_t coins) { _getCoins = coins; }
    void AddCoins(int32_t coins) { _getCoins += coins; }
    // Customers whose order was completed this day.
    int32_t GetCustomers() const { return _getCustomers; }
    void SetCustomers(int32_t customers) { _getCustomers = customers; }
    void AddCustomer() { _getCustomers += 1; }
    // The day's time has run out.
    bool IsComplete() const { return _isComplete; }
    void SetIsComplete(bool complete) { _isComplete = complete; }
    // Seconds left in the day, and gathered towards the next tick.
    float LimitTime() const { return _limitTime; }
    float Timer() const { return _timer; }

    // Mode is Game and the day is not over.
    bool IsPlaying() const { return _mode == Chaatara::Game::Mode::Game && !_isComplete && !_leaving; }

    // The day's own random stream, seeded once when the day starts.
    DayRandom& Random() { return _random; }

    // Initialises, in order: progress stages, day lengths, dishes,
    // containers, ingredients, equipment, customers, orders.
    void InitManagers();
    // Starts the day.
    void Init();
    // Starts the day afresh: the Game scene is loaded again, so no customer,
    // product or timer of the interrupted day survives.
    void Replay();

    // The scene is about to be left (exit or restart): the clock stops, no
    // customer comes and nothing more is recorded.
    void LeaveDay() { _leaving = true; }
    bool IsLeaving() const { return _leaving; }

    // While held (a guide walks the player through the day) the clock stands
    // still; everything else, cooking included, goes on.
    void HoldClock(bool held) { _clockHeld = held; }
    bool IsClockHeld() const { return _clockHeld; }

    // One frame of the day clock with the scaled time step `dt`.
    void TickClock(float dt);
    // Ends the day: the waiting customers settle, the record is made and the
    // result opens. Runs once.
    void CompleteDay();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnApplicationPause(bool paused) override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

    // The record of the day as it stands.
    RecordInfo BuildRecord() const;

private:
    int32_t _day = 0;
    Chaatara::Game::Mode _mode = Chaatara::Game::Mode::Game;
    int32_t _getCoins = 0;
    int32_t _getCustomers = 0;
    bool _isComplete = false;
    float _limitTime = 0.0f;
    float _timer = 0.0f;
    bool _leaving = false;
    bool _clockHeld = false;
    DayRandom _random;
};

}  // namespace Chaatara::Game
