#pragma once

#include <string>

#include "core/CarConfig.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "road/RoadPool.h"

namespace gb {

class BoxCollider2D;
class GameObject;
class Shooting;
class SpriteRenderer;

// The player's car in the battle scene: owns the run state that every moving object reads each frame, the car's
// health and the stats taken from the upgrade levels, the contact rules with pickups, lethal bodies and enemy
// bullets, and the car model with its guns. One per battle scene; loading the scene again starts a new run.
//
// Pausing is allowed only from GAMING or BOSS; leaving PAUSE for GAMING returns to the state paused from, so a
// resume never restarts a finished run nor turns a boss fight back into driving.
class HeroManager : public Component {
public:
    enum class GameState { GAMING = 0, RELIFE = 1, GAMEOVER = 2, PAUSE = 3, BOSS = 4, SUCCESS = 5, INVINCIBLE = 6 };

    // The battle's object pool.
    static constexpr const char* kPool = RoadPool::kName;
    static constexpr const char* kHeroCarsPath = "HeroCars/";
    // The revive window opened on a death.
    static constexpr const char* kReviveWindow = "UI/Relife";
    static constexpr float kClampX = 11;
    static constexpr float kClampY = 21;
    // Where a boss comes in when nothing hides the road; below the display's top bar otherwise, its bob included.
    static constexpr float kBossY = 12;
    static constexpr float kBossBob = 2;
    static constexpr float kBossMargin = 0.5f;  // the bob overshoots by up to a frame's step
    // Physics layers of the contact rules.
    static constexpr int kBulletLayer = 9;
    static constexpr int kPropLayer = 10;
    static constexpr int kLethalLayer = 11;
    static constexpr int kKillerLayer = 12;
    static constexpr int kLethalLayer2 = 13;
    static constexpr int kDespawnLayer = 14;

    // The player car of the loaded scenes, or null.
    static HeroManager* Inst();
    // The run state of the player car; GAMING when there is none.
    static GameState CurrentState();
    // PAUSE or RELIFE while a player car exists: what the road, pickups, strips, bullets and the display stop in.
    static bool IsFrozen();

    GameState curGameState() const { return mCurGameState; }
    GameState lastGameState() const { return mLastGameState; }
    void SetGameState(GameState state);
    // PAUSE from GAMING or BOSS; false (nothing changes) in any other state.
    bool Pause();
    // Back to the state paused from; false when not paused.
    bool Resume();

    int curblood() const { return mCurBlood; }
    void setCurblood(int value);
    int maxBlood() const { return mMaxBlood; }
    // Health to maximum.
    void HeroReLive();
    // Back on the road after a death: the car shown and armed, GAMING, full health and the speed-up (which keeps
    // the car untouchable for its time).
    void Revive();

    bool isSpeedUp() const { return mIsSpeedUp; }
    void setIsSpeedUp(bool value) { mIsSpeedUp = value; }
    bool isCreateBoss() const { return mIsCreateBoss; }
    bool isPlayingSpeedUpSound() const { return mIsPlayingSpeedUpSound; }
    void setIsPlayingSpeedUpSound(bool value) { mIsPlayingSpeedUpSound = value; }

    // The car model ("HeroCars/" + the car's name), built at start (or on the first need before it).
    GameObject* heroCar();
    // The speed-up picture on the car, hidden unless speeding up.
    GameObject* speedUpEffectObj() const { return mSpeedUpEffectObj.get(); }
    void setSpeedUpEffectObj(GameObject* effect) { mSpeedUpEffectObj = effect; }
    Shooting* mainGunShooting() const;
    // The car's own box trigger.
    BoxCollider2D* boxTrigger() const;
    const CarConfig& carConfig() const { return mCarConfig; }
    // The id of the driven car (stored CAR, checked against the cars table).
    int carID() const { return mCarConfig.ID; }

    // Enables or disables every animator under the car model.
    void GunAni(bool enable);
    void StopGunAni() {}
    // Tweens the speed-up picture's alpha to `alpha` over 1 s.
    void SetSpeedRenderColor(float alpha);
    // The car's own renderer, or null.
    SpriteRenderer* sprite() const;

    // In GAMING and BOSS, holds the car on the road: x in [-11, 11], y in [-21, 21].
    void ClampToRoad();

    void start() override;
    void update(float dt) override;
    void onTriggerEnter2D(Collider2D& other) override;

private:
    void LoadStats();
    void LoadPowerUps(int carID);
    void CreateCar();
    void EnterState(GameState state);
    void EnterRelife();
    void EnterBoss();
    void EnterSuccess();
    void Shake();

    GameState mCurGameState = GameState::GAMING;
    GameState mLastGameState = GameState::GAMING;
    GameState mPausedFrom = GameState::GAMING;
    bool mIsSpeedUp = false;
    bool mIsCreateBoss = false;
    bool mIsPlayingSpeedUpSound = false;
    int mMaxBlood = 1;
    int mCurBlood = 1;
    CarConfig mCarConfig;
    Handle<GameObject> mHeroCar;
    Handle<GameObject> mSpeedUpEffectObj;
    Handle<Shooting> mMainGunShooting;
};

}  // namespace gb
