/*
 * Drives a run through one state machine: SetGameState filters a requested change, records it, and
 * lets EnterState do the work of the new state, such as opening windows, spawning bosses or
 * stopping the guns. Contacts arrive through onTriggerEnter2D and change health by setCurblood,
 * which itself moves the run to RELIFE at zero; Revive leads back to GAMING. At start the stats
 * are loaded before the car model is built, because the stored car decides which model to load.
 * Each frame, update runs the endless war if it is on and keeps the car within the road.
 */
#include "road/HeroManager.h"

#include <algorithm>
#include <cmath>

#include "core/DataInst.h"
#include "core/GameInst.h"
#include "core/GetConfig.h"
#include "core/LoadingManager.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/StoredWriteGroup.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "road/BulletMove.h"
#include "road/CameraShake.h"
#include "road/ChapterProgress.h"
#include "road/EndlessWarLink.h"
#include "road/HeroImageManager.h"
#include "road/MatchUIManger.h"
#include "road/PropManager.h"
#include "road/RoadProps.h"
#include "road/RoadRun.h"
#include "road/RunEnd.h"
#include "road/Shooting.h"
#include "services/AdsTest.h"

namespace gb {
namespace {

constexpr float kShakeSeconds = 0.5f;

// Null when there is no loader or no level was chosen, so callers must check.
const SceneConfig* levelConfig() {
    LoadingManager* loading = GameInst<LoadingManager>::Inst();
    return loading ? loading->sceneConfig() : nullptr;
}

void showBanner(bool show) {
    if (AdsTest* ads = GameInst<AdsTest>::Inst()) show ? ads->ShowBanner() : ads->HideBanner();
}

// The value of column `column` at `level` of an upgrade table; the first row (logged) when the level is missing.
double upgradePower(UpgradeType type, int level, int column) {
    const UpgradesConfig& table = GetConfig::GetInst().upgradesConfig(type);
    const UpgradeConfig* row = table.GetLVCfg(level);
    if (!row) {
        row = table.first();
        Log::error("HeroManager: " + UserInfo::UpgradeName(type) + " has no level " + std::to_string(level) +
                   (row ? ", using its first row" : " and no rows"));
        if (!row) return 0;
    }
    return row->power(column);
}

}  // namespace

HeroManager* HeroManager::Inst() {
    return GameInst<HeroManager>::Inst();
}

HeroManager::GameState HeroManager::CurrentState() {
    HeroManager* hero = Inst();
    return hero ? hero->curGameState() : GameState::GAMING;
}

bool HeroManager::IsFrozen() {
    const GameState state = CurrentState();
    return state == GameState::PAUSE || state == GameState::RELIFE;
}

// Asking for the current state does nothing, so entry effects don't repeat. Pausing while already
// dead or finished is refused, which keeps mPausedFrom at GAMING or BOSS.
void HeroManager::SetGameState(GameState state) {
    if (state == mCurGameState) return;
    if (state == GameState::PAUSE && mCurGameState != GameState::GAMING && mCurGameState != GameState::BOSS) {
        Log::info("HeroManager: no pause outside driving and the boss fight");
        return;
    }
    // A request for GAMING out of a pause is redirected: paused from BOSS, it becomes BOSS.
    if (mCurGameState == GameState::PAUSE && state == GameState::GAMING) state = mPausedFrom;
    if (state == GameState::PAUSE) mPausedFrom = mCurGameState;
    // The new state is set before its entry work, so code called from there reads it through
    // CurrentState, while lastGameState still gives the one being left until EnterState returns.
    mCurGameState = state;
    EnterState(state);
    mLastGameState = state;
}

bool HeroManager::Pause() {
    if (mCurGameState != GameState::GAMING && mCurGameState != GameState::BOSS) return false;
    SetGameState(GameState::PAUSE);
    return true;
}

bool HeroManager::Resume() {
    if (mCurGameState != GameState::PAUSE) return false;
    SetGameState(mPausedFrom);
    SoundManager* sound = GameInst<SoundManager>::Inst();
    if (AudioSource* longSound = sound ? sound->longSoundAudioSource() : nullptr; longSound && mIsPlayingSpeedUpSound)
        longSound->unPause();
    return true;
}

void HeroManager::EnterState(GameState state) {
    switch (state) {
        case GameState::GAMING:
            showBanner(false);
            GunAni(true);
            // The flag outlives a pause, so a speed-up still running gets its long sound again on
            // the return to GAMING.
            if (mIsPlayingSpeedUpSound)
                if (SoundManager* sound = GameInst<SoundManager>::Inst())
                    sound->PlayLongSound(SoundManager::AudioClips::SPEEDUP, 1);
            break;
        case GameState::RELIFE:
            EnterRelife();
            break;
        case GameState::PAUSE:
            showBanner(true);
            GunAni(false);
            break;
        case GameState::BOSS:
            EnterBoss();
            break;
        case GameState::SUCCESS:
            EnterSuccess();
            break;
        case GameState::GAMEOVER:
        case GameState::INVINCIBLE:
            break;
    }
}

// Hides the car model and disables the box but leaves this object active, so the run state stays
// readable and Revive can undo both. The disabled box keeps a wreck from taking further contacts.
void HeroManager::EnterRelife() {
    showBanner(true);
    GunAni(false);
    RunEnd::OpenWindow(kReviveWindow);
    if (GameObject* car = heroCar()) car->setActive(false);
    if (BoxCollider2D* box = boxTrigger()) box->setEnabled(false);
    RoadPool::Spawn("Explosion02", transform().position());
}

void HeroManager::EnterBoss() {
    // Resuming a paused boss fight enters BOSS again; this flag stops a second set of bosses from
    // appearing.
    if (mIsCreateBoss) return;
    mIsCreateBoss = true;
    const SceneConfig* level = levelConfig();
    if (!level) {
        Log::warning("HeroManager: no level is selected, so no boss comes");
        return;
    }
    for (const std::string& path : level->boss)
        if (GameObject* boss = Engine::current().resources().instantiate(path)) {
            const auto* renderer = boss->getComponent<SpriteRenderer>();
            const float halfHeight = renderer ? renderer->size().y / 2 : 0;
            // The centre sits at kBossY or lower if the view demands it. A boss 6 units tall asks
            // for room of 3 + 2 + 0.5 = 5.5 above its centre, covering half its height, the bob
            // and the margin.
            boss->transform().setPosition(
                {0, std::min(kBossY, RoadRun::HighestInView(halfHeight + kBossBob + kBossMargin))});
        }
}

void HeroManager::EnterSuccess() {
    if (BoxCollider2D* box = boxTrigger()) box->setEnabled(false);
    RunEnd::OpenResult();
    StoredWriteGroup won(Engine::current().settings());
    UserInfo& user = DataInst<UserInfo>::Inst();
    // Without a chosen level, the match still counts but no level progress is recorded.
    if (const SceneConfig* level = levelConfig()) {
        user.UpdateEventCounter(UserInfo::EventCounter::LEVEL, level->ID);
        ChapterProgress::LevelWon(Engine::current().settings(), level->ID,
                                  GetConfig::GetInst().scenesConfig().GetCount());
    }
    user.UpdateEventCounter(UserInfo::EventCounter::MATCH, 1);
}

// Single entry for health changes: caps at the maximum, starts the death at zero or below, and
// refreshes the bar. A hit of 45 on 30 health stores -15, which the bar shows as empty. The
// division relies on mMaxBlood being at least 1, which LoadStats ensures.
void HeroManager::setCurblood(int value) {
    mCurBlood = value;
    if (value <= 0) {
        DataInst<UserInfo>::Inst().UpdateEventCounter(UserInfo::EventCounter::DESTROYMYCAR, 1);
        SetGameState(GameState::RELIFE);
    } else {
        mCurBlood = std::min(value, mMaxBlood);
    }
    if (MatchUIManger* hud = MatchUIManger::inst())
        if (Image* fill = hud->bloodtiao())
            fill->setFillAmount(static_cast<float>(std::max(mCurBlood, 0)) / static_cast<float>(mMaxBlood));
}

void HeroManager::HeroReLive() {
    setCurblood(mMaxBlood);
}

void HeroManager::Revive() {
    if (GameObject* car = heroCar()) car->setActive(true);
    if (BoxCollider2D* box = boxTrigger()) box->setEnabled(true);
    // GAMING is entered after the car is active again, so GunAni restarts the animators on a
    // visible model.
    SetGameState(GameState::GAMING);
    HeroReLive();
    RoadProps::SetProp(PropType::SPEEDUP);
}

// Builds the model on first need. If loading failed, the handle stays empty and the next call
// tries again.
GameObject* HeroManager::heroCar() {
    if (!mHeroCar) CreateCar();
    return mHeroCar.get();
}

Shooting* HeroManager::mainGunShooting() const {
    return mMainGunShooting.get();
}

SpriteRenderer* HeroManager::sprite() const {
    return getComponent<SpriteRenderer>();
}

BoxCollider2D* HeroManager::boxTrigger() const {
    return getComponent<BoxCollider2D>();
}

void HeroManager::GunAni(bool enable) {
    // Reads the handle directly instead of calling heroCar(), so switching animations never builds
    // a model.
    GameObject* car = mHeroCar.get();
    if (!car) return;
    std::vector<Animator*> animators;
    car->collectComponentsInChildren(animators, true);
    for (Animator* animator : animators) animator->setEnabled(enable);
}

void HeroManager::SetSpeedRenderColor(float alpha) {
    GameObject* effect = mSpeedUpEffectObj.get();
    SpriteRenderer* renderer = effect ? effect->getComponent<SpriteRenderer>() : nullptr;
    if (!renderer) return;
    // The tween outlives this call, so its callbacks hold a handle and check it, in case the
    // renderer is destroyed before the second is over.
    Handle<SpriteRenderer> target(renderer);
    Tweens::floatTo(
        *effect, [target] { return target ? target->color().a : 0.0f; }, alpha, 1.0f,
        [target](float a) {
            if (target) target->setColor(target->color().withAlpha(a));
        });
}

void HeroManager::start() {
    LoadStats();
    if (!mHeroCar) CreateCar();
}

// Reads the driven car and its life level, then sets the run's maximum health and fills it. A
// stored car id the table lacks falls back to the first row.
void HeroManager::LoadStats() {
    GetConfig& config = GetConfig::GetInst();
    if (config.carsConfig().GetCount() == 0) config.LoadAll();
    const int stored = Engine::current().settings().getInt(UserInfo::CAR, 1);
    if (const CarConfig* car = config.carsConfig().GetIDCfgOrFirst(stored)) mCarConfig = *car;
    const int carID = std::max(mCarConfig.ID, 1);
    const int lifeLv = Engine::current().settings().getInt(UserInfo::UpgradeKey(UpgradeType::LIFE, carID), 0);
    // The life table has a column per car, so the car's id selects the column.
    const double power = upgradePower(UpgradeType::LIFE, lifeLv, carID);
    // addLife is a percentage: power 100 with addLife 50 gives 100 * 1.5 = 150. The floor of 1
    // protects the bar's division when the table yields 0.
    mMaxBlood = std::max(1, static_cast<int>(power * (mCarConfig.addLife * 0.01 + 1)));
    mCurBlood = mMaxBlood;
    setCurblood(mMaxBlood);
    LoadPowerUps(carID);
}

// Loads the pickup strengths into UserInfo. Their levels are stored under id 0 and read from
// column 1, whichever car is driven; carID serves the log line.
void HeroManager::LoadPowerUps(int carID) {
    StoredSettings& settings = Engine::current().settings();
    auto power1 = [&settings](UpgradeType type) {
        return upgradePower(type, settings.getInt(UserInfo::UpgradeKey(type, 0), 0), 1);
    };
    UserInfo& user = DataInst<UserInfo>::Inst();
    user.doubleTime = static_cast<float>(power1(UpgradeType::DOUBLE));
    user.hurtTime = static_cast<float>(power1(UpgradeType::HURT));
    user.treatCount = static_cast<int>(power1(UpgradeType::TREAT));
    user.speedUpTime = static_cast<float>(power1(UpgradeType::SPEEDUP));
    user.magnetTime = static_cast<float>(power1(UpgradeType::MAGNET));
    Log::info("HeroManager: stored " + std::to_string(carID) + "DOUBLE level " +
              std::to_string(settings.getInt(std::to_string(carID) + "DOUBLE", 0)));
    RoadProps::ResetRunValues();
}

void HeroManager::CreateCar() {
    const std::string path = kHeroCarsPath + mCarConfig.name;
    GameObject* car = Engine::current().resources().instantiate(path, &gameObject(), false);
    if (!car) {
        Log::error("HeroManager: no car model " + path);
        return;
    }
    mHeroCar = car;
    if (auto* image = car->getComponent<HeroImageManager>()) mMainGunShooting = image->mainGunShooting();
    const int carID = std::max(mCarConfig.ID, 1);
    // At sub-gun level 0 the second child of the model's gun node is hidden. The path is first
    // child, first child, second child, so reordering a car model's children changes what is
    // hidden; a missing node is skipped.
    if (Engine::current().settings().getInt(UserInfo::UpgradeKey(UpgradeType::SUBGUN, carID), 0) == 0) {
        GameObject* body = car->child(0);
        GameObject* guns = body ? body->child(0) : nullptr;
        if (GameObject* subGun = guns ? guns->child(1) : nullptr) subGun->setActive(false);
    }
}

void HeroManager::update(float /*dt*/) {
    // SUCCESS is not among the stopped states, so the endless update still runs there; ClampToRoad
    // makes its own, narrower state check.
    if (mCurGameState == GameState::RELIFE || mCurGameState == GameState::GAMEOVER || mCurGameState == GameState::PAUSE)
        return;
    if (EndlessWarLink::IsFinity()) EndlessWarLink::FinityWarUpdate();
    ClampToRoad();
}

void HeroManager::ClampToRoad() {
    if (mCurGameState != GameState::GAMING && mCurGameState != GameState::BOSS) return;
    const Vec2 p = transform().position();
    transform().setPosition({std::clamp(p.x, -kClampX, kClampX), std::clamp(p.y, -kClampY, kClampY)});
}

// The order of the checks sets the rules: pickups come before the speed-up test, so a speeding car
// still collects them while hits are ignored. Bodies on layers not handled here have no effect.
void HeroManager::onTriggerEnter2D(Collider2D& other) {
    GameObject& body = other.gameObject();
    const int layer = body.layer();
    if (layer == kPropLayer) {
        if (PropManager* prop = body.getComponent<PropManager>()) RoadProps::SetProp(prop->curPropType());
        // The prop's type has been used by now, so the body can go back to the pool; one that is
        // already inactive is left alone.
        if (body.activeInHierarchy()) RoadPool::Despawn(body);
        return;
    }
    if (mIsSpeedUp) return;
    if (layer == kLethalLayer || layer == kLethalLayer2) {
        // Lethal bodies empty the health whatever is left, which leads straight to RELIFE.
        setCurblood(0);
        SoundManager::Play(SoundManager::AudioClips::blast);
        Shake();
    } else if (layer == kBulletLayer) {
        BulletMove* bullet = body.getComponent<BulletMove>();
        // The player's own bullets do no damage and are not despawned here.
        if (!bullet || bullet->isHero()) return;
        SoundManager::Play(SoundManager::AudioClips::ATTACTED);
        setCurblood(mCurBlood - bullet->power());
        if (body.activeInHierarchy()) RoadPool::Despawn(body);
        Shake();
    }
}

void HeroManager::Shake() {
    if (CameraShake* shake = CameraShake::inst()) shake->setShake(kShakeSeconds);
}

}  // namespace gb
