/*
 * Plays the game's sounds through four audio sources on one object: one for one-shot effects and
 * three looping ones for music, a long sound and bullets. Waking creates the sources and loads the
 * clips, start applies the stored volumes before the first track plays, and each update advances
 * the long sound's fade and the music timer. Requests by enum are first turned into a clip and
 * then follow the same path as requests that bring their own clip. The static entry points forward
 * to the current instance and do nothing when there is none.
 */
#include "core/SoundManager.h"

#include <algorithm>
#include <string>

#include "core/GameInst.h"
#include "core/GameSounds.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"

namespace gb {

// Pairs each resource name under "Sounds/" with the member that holds its clip, so one loop can
// load them all. A new clip needs an entry here to be loaded and a case in SetAudioClip to be
// reachable by enum.
const std::vector<SoundManager::ClipField>& SoundManager::clipFields() {
    static const std::vector<ClipField> fields = {
        {"inWarCarSound", &SoundManager::mInWarCarSound},
        {"outWarCarSound", &SoundManager::mOutWarCarSound},
        {"getCarSkillSound", &SoundManager::mGetCarSkillSound},
        {"lotterySound", &SoundManager::mLotterySound},
        {"changeCarSound", &SoundManager::mChangeCarSound},
        {"activeCarSound", &SoundManager::mActiveCarSound},
        {"bulletSound", &SoundManager::mBulletSound},
        {"getBloodSound", &SoundManager::mGetBloodSound},
        {"getUpgradeSound", &SoundManager::mGetUpgradeSound},
        {"startSound", &SoundManager::mStartSound},
        {"buttonSound", &SoundManager::mButtonSound},
        {"blastSound", &SoundManager::mBlastSound},
        {"oilBlastSound", &SoundManager::mOilBlastSound},
        {"getCoinSound", &SoundManager::mGetCoinSound},
        {"getMoreCoinSound", &SoundManager::mGetMoreCoinSound},
        {"warningSound", &SoundManager::mWarningSound},
        {"shootSound", &SoundManager::mShootSound},
        {"doubleSound", &SoundManager::mDoubleSound},
        {"speedUpSound", &SoundManager::mSpeedUpSound},
        {"magnetSound", &SoundManager::mMagnetSound},
        {"diamondSound", &SoundManager::mDiamondSound},
        {"attactedSound", &SoundManager::mAttactedSound},
        {"missileSound", &SoundManager::mMissileSound},
    };
    return fields;
}

void SoundManager::awake() {
    // Looked up before the looping sources are added; afterwards the lookup could return one of
    // those instead of the source meant for effects.
    AudioSource* own = getComponent<AudioSource>();
    if (!own) own = &gameObject().addComponent<AudioSource>();
    own->setPlayOnAwake(false);
    mAudio = own;
    mBackGroundAudioSource = &addLoopingSource();
    mLongSoundAudioSource = &addLoopingSource();
    mBulletSoundAudioSource = &addLoopingSource();
    loadClips();
    // PlaySound never keeps the same clip twice in this list, so the named clips alone fit without
    // reallocation.
    mRecentOneShots.reserve(clipFields().size() + 1);
}

AudioSource& SoundManager::addLoopingSource() {
    auto& source = gameObject().addComponent<AudioSource>();
    source.setPlayOnAwake(false);
    source.setLoop(true);
    return source;
}

void SoundManager::loadClips() {
    Resources& resources = Engine::current().resources();
    for (const ClipField& f : clipFields()) this->*f.field = resources.audioClip(std::string("Sounds/") + f.name);
    // Clearing first means that loading again replaces the tracks instead of adding duplicates.
    mGroundAudioClips.clear();
    // Tracks that yield no clip are left out, so a random pick from the list always lands on a
    // real one.
    for (const std::string& path : GameSounds::musicTracks())
        if (Clip track = resources.audioClip(path)) mGroundAudioClips.push_back(std::move(track));
    if (mGroundAudioClips.empty()) Log::warning("SoundManager: no music tracks, the music stays silent");
}

void SoundManager::start() {
    // Comes first so that the opening track starts at the stored volume.
    Volume();
    PlayGroundMusic(GroundAudioClips::ground);
}

void SoundManager::update(float dt) {
    advanceFade(dt);
    advanceMusic(dt);
}

// Returns the chosen clip and also leaves it in mAc. Several values can share a clip: getCoin and
// MONEY both give the coin sound. The mapping does not always follow the names, as fire gives the
// bullet sound.
SoundManager::Clip SoundManager::SetAudioClip(AudioClips audioclips) {
    using A = AudioClips;
    switch (audioclips) {
        case A::inWarCar:
            mAc = mInWarCarSound;
            break;
        case A::outWarCar:
            mAc = mOutWarCarSound;
            break;
        case A::getCarSkill:
            mAc = mGetCarSkillSound;
            break;
        case A::lottery:
            mAc = mLotterySound;
            break;
        case A::fire:
            mAc = mBulletSound;
            break;
        case A::activeCar:
            mAc = mActiveCarSound;
            break;
        case A::changeCar:
            mAc = mChangeCarSound;
            break;
        case A::clickButton:
            mAc = mButtonSound;
            break;
        case A::startGame:
            mAc = mStartSound;
            break;
        case A::blast:
            mAc = mBlastSound;
            break;
        case A::oilBlast:
            mAc = mOilBlastSound;
            break;
        case A::shoot:
            mAc = mShootSound;
            break;
        case A::getCoin:
            mAc = mGetCoinSound;
            break;
        case A::warning:
            mAc = mWarningSound;
            break;
        case A::getBlood:
            mAc = mGetBloodSound;
            break;
        case A::getUpgrade:
            mAc = mGetUpgradeSound;
            break;
        case A::SPEEDUP:
            mAc = mSpeedUpSound;
            break;
        case A::DOUBLEMONEY:
            mAc = mDoubleSound;
            break;
        case A::MONEY:
            mAc = mGetCoinSound;
            break;
        case A::MOREMONEY:
            mAc = mGetMoreCoinSound;
            break;
        case A::MAGNET:
            mAc = mMagnetSound;
            break;
        case A::DIAMOND:
            mAc = mDiamondSound;
            break;
        case A::ATTACTED:
            mAc = mAttactedSound;
            break;
        case A::MISSILE:
            mAc = mMissileSound;
            break;
        default:
            // An unknown value gives an empty clip, which PlaySound ignores.
            mAc = nullptr;
            break;
    }
    return mAc;
}

SoundManager& SoundManager::AddTo(Scene& scene) {
    return scene.createObject("SoundManager").addComponent<SoundManager>();
}

void SoundManager::Play(AudioClips audioclips, float volume) {
    if (SoundManager* sound = GameInst<SoundManager>::Inst()) sound->PlaySound(audioclips, volume);
}

void SoundManager::Play(const Clip& clip, float volume) {
    if (SoundManager* sound = GameInst<SoundManager>::Inst()) sound->PlaySound(clip, volume);
}

void SoundManager::PlaySound(AudioClips audioclips, float volume) {
    PlaySound(SetAudioClip(audioclips), volume);
}

// Starts a one-shot unless the same clip started less than kOneShotGap ago, which keeps a burst of
// identical effects from piling up. Different clips do not hold each other back.
void SoundManager::PlaySound(const Clip& clip, float valume) {
    if (!clip) return;
    // Unscaled time keeps the gap the same in real seconds when game time is slowed or paused.
    const double now = Engine::current().time().unscaledTime();
    // Dropping expired entries first means that any match left in the list is still inside the
    // gap. A refused request adds no entry and does not extend the old one, so steady requests
    // still play once per gap.
    std::erase_if(mRecentOneShots, [now](const RecentOneShot& shot) { return now - shot.startedAt >= kOneShotGap; });
    if (std::any_of(mRecentOneShots.begin(), mRecentOneShots.end(),
                    [&clip](const RecentOneShot& shot) { return shot.clip == clip; }))
        return;
    mRecentOneShots.push_back({clip, now});
    // The request's volume scales the player's setting: a setting of 0.5 and a request of 0.8 play
    // at 0.4.
    if (AudioSource* source = audio()) source->playOneShot(clip, mSoundVolume * valume);
}

void SoundManager::PlayLongSound(AudioClips audioclips, float volume) {
    AudioSource* source = longSoundAudioSource();
    if (!source) return;
    // Cancels a fade still running from StopLongSound; otherwise the next update would pull the
    // new sound's volume down.
    mFadeRemaining = 0;
    source->setClip(SetAudioClip(audioclips));
    source->setVolume(mSoundVolume * volume);
    source->setLoop(true);
    source->play();
}

// Begins a fade instead of cutting the sound off; advanceFade does the lowering. Calling it again
// during a fade starts a new one from the volume reached so far.
void SoundManager::StopLongSound() {
    AudioSource* source = longSoundAudioSource();
    if (!source) return;
    mFadeFrom = source->volume();
    mFadeRemaining = kLongSoundFadeSeconds;
}

void SoundManager::advanceFade(float dt) {
    AudioSource* source = longSoundAudioSource();
    if (mFadeRemaining <= 0 || !source) return;
    // Clamped at 0 so that a long frame cannot make the volume negative and the fade ends exactly
    // at silence.
    mFadeRemaining = std::max(0.0f, mFadeRemaining - dt);
    // Computed from the starting volume, not the current one, which makes the fade linear: from
    // 0.8 with half the time left, the volume is 0.4.
    source->setVolume(mFadeFrom * mFadeRemaining / kLongSoundFadeSeconds);
}

void SoundManager::PlayBulletSound() {
    AudioSource* source = bulletSoundAudioSource();
    if (!source) return;
    source->setClip(mBulletSound);
    source->play();
}

void SoundManager::PlayOneShotBulletSound(float volume) {
    // The source already plays at soundVolume.
    if (AudioSource* source = bulletSoundAudioSource()) source->playOneShot(mBulletSound, volume);
}

void SoundManager::StopBulletSound() {
    if (AudioSource* source = bulletSoundAudioSource()) source->stop();
}

void SoundManager::PlayGroundMusic(GroundAudioClips groundClip) {
    // Any other value, or an empty track list, plays an empty clip. That also zeroes the track
    // length, so advanceMusic stays idle.
    if (groundClip != GroundAudioClips::ground || mGroundAudioClips.empty()) {
        PlayGroundMusic(Clip{});
        return;
    }
    // The previous track is not excluded, so the same one can come up twice in a row.
    const int pick = Engine::current().random().range(0, static_cast<int>(mGroundAudioClips.size()));
    const Clip& track = mGroundAudioClips[pick];
    PlayGroundMusic(track);
    // Must follow the call above, which resets the length to 0. Set earlier, it would be lost and
    // advanceMusic would never move on to another track.
    mGroundAudioLength = track ? track->duration() : 0;
}

// Plays one given clip and turns the track timer off. As the source loops, the clip repeats until
// other music is requested, while a randomly picked track gets its length set afterwards by the
// caller.
void SoundManager::PlayGroundMusic(const Clip& clip) {
    mGroundAudioLength = 0;
    mPlayGroundAudioTimes = 0;
    mAc = clip;
    AudioSource* source = backGroundAudioSource();
    if (!source) return;
    source->setClip(clip);
    source->play();
}

void SoundManager::advanceMusic(float dt) {
    if (mGroundAudioLength <= 0) return;
    mPlayGroundAudioTimes += dt;
    // The music source loops and does not end by itself, so the elapsed time decides when to pick
    // the next track. That pick also resets the timer.
    if (mPlayGroundAudioTimes >= mGroundAudioLength) PlayGroundMusic(GroundAudioClips::ground);
}

// Reads a volume, 1 when none is stored, and brings it into 0..1 for use without writing it back:
// -0.5 gives 0 and 1.7 gives 1. A NaN fails every comparison and so ends up as 1.
float SoundManager::storedVolume(const char* key) {
    const float stored = Engine::current().settings().getFloat(key, 1.0f);
    if (stored >= 0 && stored <= 1) return stored;
    const float volume = stored < 0 ? 0.0f : 1.0f;
    Log::warning(std::string("SoundManager: stored ") + key + " " + std::to_string(stored) +
                 " is outside 0..1, using " + std::to_string(volume));
    return volume;
}

// Rereads both settings and applies them to the sources, so it has to be called again after a
// setting changes.
void SoundManager::Volume() {
    mSoundVolume = storedVolume(UserInfo::SOUND);
    mGroundVolume = storedVolume(UserInfo::MUSIC);
    // Music plays at half its setting, so 0.8 becomes 0.4 on the source.
    if (AudioSource* music = backGroundAudioSource()) music->setVolume(mGroundVolume * 0.5f);
    if (AudioSource* bullets = bulletSoundAudioSource()) bullets->setVolume(mSoundVolume);
    // Later one-shots are already silenced by the zero factor in PlaySound; stopping the source
    // also ends effects that are still sounding.
    if (AudioSource* effects = audio(); effects && mSoundVolume <= 0) {
        effects->setClip(nullptr);
        effects->stop();
        effects->setPitch(1);
    }
}

}  // namespace gb
