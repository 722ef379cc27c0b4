#pragma once

#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/PointerDownHandler.h"
#include "engine/PoolListener.h"
#include "engine/Vec2.h"

namespace gb {

class GameObject;
class Image;
class TafangBullet;
class TafangUIManager;
class Text;

// An enemy car of the battle strip: drives down, freezes when hit by ice, dies once at zero health and pays
// its health in coins (and experience after the tutorial).
class TafangAICar : public Component, public PointerDownHandler, public PoolListener {
public:
    // Physics layer of the oil tanker's blast: whatever it touches dies and pays.
    static constexpr int kOilBlastLayer = 17;
    // World units per second it drives down: slow enough that the war cars wear most enemies down before they reach
    // the missile line, fast enough that enemies too tough for the war cars get there within a few minutes, so the
    // barrage (which pays nothing) clears the lanes for new enemies instead of leaving the strip stuck.
    static constexpr float kSpeed = 0.030f;
    // Anchored height at or below which it asks for the missile barrage.
    static constexpr float kMissileHeight = 200;
    // The coin a paid kill sends up to the money counter, and its flight time.
    static constexpr const char* kCoinFlyPath = "Effects/TafangCoinFly";
    static constexpr float kCoinFlyTime = 0.6f;
    // The burst of coins and sparkles where a paid kill's coin starts.
    static constexpr const char* kCoinBurstPath = "Effects/TafangCoinBurst";
    // The damage number rising from a hit: a critical hit's larger and red, an ordinary one's smaller and white.
    static constexpr Color kCritNumber = Color::hex(0xFF1744);
    static constexpr Color kHitNumber = Color::hex(0xFFFFFF);
    static constexpr float kCritNumberSize = 60;
    static constexpr float kHitNumberSize = 40;

    bool isCrit = false;
    Handle<GameObject> iceImage;
    Handle<Image> bloodImage;
    Handle<Text> bloodStr;
    std::string maxBlood = "100";
    float iceTime = 1;
    std::string power;

    const std::string& curBlood() const { return mCurBlood; }
    void setCurBlood(const std::string& value);
    bool isIce() const { return mIsIce; }
    void setIsIce(bool value);
    // Set at its death; a dead enemy takes no further hit, reward, blast or sound until spawned again.
    bool isDead() const { return mIsDead; }

    void DestroyEnermy(bool isMissile, bool isOil);
    void Init();

    void awake() override;
    void update(float dt) override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onPointerDown(const PointerEventData& data) override;
    void onSpawned() override;

private:
    bool isOil() const;
    void ShowBlood();
    void PayKill();
    void FlyCoin(TafangUIManager& manager);
    void TakeHit(TafangBullet& bullet);
    void BurstBullet(const TafangBullet& bullet);
    void ShowHit(Vec2 at);

    // maxBlood's value for the health bar, worked out again only when maxBlood changes: a hit shows it each time.
    struct MaxBloodView {
        std::string text;
        double value;
        bool zero;
    };
    const MaxBloodView& maxBloodView();

    std::string mCurBlood = "0";
    std::optional<MaxBloodView> mMaxBloodView;
    bool mIsIce = false;
    bool mIsDead = false;
};

}  // namespace gb
