#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/GameEvent.h"
#include "framework/Singleton.h"

namespace Orlenta {
class ProcedureBase;
}

namespace Chaatara::Game {

class Customer;
class Rocker;

// Plays the game's music and the sounds of its moments by watching the game
// rather than being called by it: the screens' and the working day's music,
// a tap on a button, a customer reaching the counter, served or walking off
// (with a vibration where the device has one and the setting allows), coins
// gained, the grinder's crank, the day's end and rewards flying to the top
// bar. Everything goes through the sound manager's groups, so the settings'
// music and effect switches mute it. Kept across scene changes; main thread
// only.
class SoundCue : public Orlenta::SingletonMono<SoundCue> {
public:
    static constexpr const char* kMainMusic = "bgm_main_loop.wav";
    static constexpr const char* kDayMusic = "bgm_day_loop.wav";
    static constexpr const char* kButtonSound = "button_click.wav";
    static constexpr const char* kArriveSound = "customer_arrive.wav";
    static constexpr const char* kServedSound = "customer_happy.wav";
    static constexpr const char* kLostSound = "customer_angry.wav";
    static constexpr const char* kCoinSound = "coin.wav";
    static constexpr const char* kCrankSound = "grinder_crank.wav";
    static constexpr const char* kDayEndSound = "day_end.wav";
    static constexpr const char* kRewardSound = "reward.wav";
    // Vibrations, in milliseconds.
    static constexpr int kServedVibration = 40;
    static constexpr int kLostVibration = 150;
    // The crank's sound is started again at most this often while it turns.
    static constexpr float kCrankRepeat = 0.45f;

    // The music of a procedure: the screens' loop in the main and outside
    // scenes, the day's loop in the cooking scene, none elsewhere.
    static const char* MusicOf(const Orlenta::ProcedureBase* procedure);

    // An effect in the "Effect" group (nothing before the sound manager is up).
    static void PlayEffect(const char* soundName);
    // A short vibration when the vibration setting is on; the line
    // "Vibrate: {0} ms" tells it.
    static void Vibrate(int milliseconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float dt) override;

private:
    Orlenta::EventSubscriptions _listening;  // while enabled
    void UpdateMusic();
    void UpdateButtons();
    void UpdateKitchen(float dt);
    void UpdateCustomers();
    void UpdateCrank(float dt);
    void OnGetProp(int32_t propId, int32_t added);
    void OnShowPropFly(int32_t propId, engine::Vec3 from);
    void ForgetKitchen();

    // The procedure the music was chosen for.
    const Orlenta::ProcedureBase* _musicProcedure = nullptr;
    // The customers seen waiting at the counter.
    std::vector<engine::Ref<Customer>> _waiting;
    // The cooking scene's controller that the kitchen's state belongs to.
    engine::Ref<engine::Component> _controller;
    bool _dayComplete = false;
    engine::Ref<Rocker> _rocker;
    bool _rockerLooked = false;
    float _crankAngle = 0;
    float _crankWait = 0;
    // One reward sound a frame, however many props fly.
    bool _rewardThisFrame = false;
};

}  // namespace Chaatara::Game
