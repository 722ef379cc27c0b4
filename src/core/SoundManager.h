#pragma once

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Scene;

// Plays every sound of a scene: one-shot effects on its own source, a looping long sound for timed power-ups,
// a looping firing sound, and background music shuffled through the track list. Volumes come from the stored
// SOUND and MUSIC settings. Reached as GameInst<SoundManager>::Inst(). A missing clip or an empty track list
// is silence.
class SoundManager : public Component {
public:
    // Seconds before a one-shot clip may start again: the same clip started twice at once would sound as one
    // voice at twice the level.
    static constexpr float kOneShotGap = 0.1f;
    using Clip = std::shared_ptr<const AudioClip>;

    enum class AudioClips {
        inWarCar = 0,
        outWarCar = 1,
        getCarSkill = 2,
        lottery = 3,
        fire = 4,
        activeCar = 5,
        changeCar = 6,
        clickButton = 7,
        slide = 8,
        fail = 9,
        success = 10,
        buycar = 11,
        score = 12,
        daoshu3 = 13,
        daoshu2 = 14,
        daoshu1 = 15,
        go = 16,
        startGame = 17,
        hit = 18,
        blast = 19,
        oilBlast = 20,
        shoot = 21,
        getCoin = 22,
        warning = 23,
        upgrade = 24,
        getBlood = 25,
        getUpgrade = 26,
        clickLevel = 27,
        BOOM = 28,
        SPEEDUP = 29,
        DOUBLEMONEY = 30,
        MONEY = 31,
        MOREMONEY = 32,
        MAGNET = 33,
        DIAMOND = 34,
        ATTACTED = 35,
        MISSILE = 36,
        MAINUPGRADE = 37,
    };
    enum class GroundAudioClips { zhujiemian = 0, ground = 1, win = 2, lose = 3 };

    static constexpr float kLongSoundFadeSeconds = 0.5f;

    // Plays the member's clip once on the effects source at soundVolume * volume.
    void PlaySound(AudioClips audioclips, float volume);
    // The same on the scene's sound player; silent when the scene has none.
    static void Play(AudioClips audioclips, float volume = 1);
    static void Play(const Clip& clip, float volume);
    // A scene's sound player: an object "SoundManager" holding the component.
    static SoundManager& AddTo(Scene& scene);
    void PlaySound(const Clip& clip, float valume);
    // Loops the member's clip on the long source at soundVolume * volume; cancels a running fade-out.
    void PlayLongSound(AudioClips audioclips, float volume);
    // Fades the long source to silence; it keeps playing until its clip is replaced.
    void StopLongSound();
    void PlayBulletSound();
    void PlayOneShotBulletSound(float volume);
    void StopBulletSound();
    // ground: a random track of the list; the other choices silence the music.
    void PlayGroundMusic(GroundAudioClips groundClip);
    void PlayGroundMusic(const Clip& clip);
    // Reloads both volumes from the stored settings and applies them.
    void Volume();
    // Chooses the member's clip (kept as ac()); null for members without one.
    Clip SetAudioClip(AudioClips audioclips);

    float soundVolume() const { return mSoundVolume; }
    float groundVolume() const { return mGroundVolume; }
    float groundAudioLength() const { return mGroundAudioLength; }
    float playGroundAudioTimes() const { return mPlayGroundAudioTimes; }
    const Clip& ac() const { return mAc; }
    const std::vector<Clip>& groundAudioClips() const { return mGroundAudioClips; }
    void setGroundAudioClips(std::vector<Clip> clips) { mGroundAudioClips = std::move(clips); }

    AudioSource* audio() const { return mAudio.get(); }
    // The music source, for its pitch.
    AudioSource* backGroundAudioSource() const { return mBackGroundAudioSource.get(); }
    // The long-sound source, for pausing and resuming.
    AudioSource* longSoundAudioSource() const { return mLongSoundAudioSource.get(); }
    AudioSource* bulletSoundAudioSource() const { return mBulletSoundAudioSource.get(); }

    void awake() override;
    void start() override;
    void update(float dt) override;

private:
    struct ClipField {
        const char* name;
        Clip SoundManager::*field;
    };
    static const std::vector<ClipField>& clipFields();

    // Fills the clip fields and the track list from the registered sounds.
    void loadClips();
    AudioSource& addLoopingSource();
    void advanceMusic(float dt);
    void advanceFade(float dt);
    static float storedVolume(const char* key);

    Handle<AudioSource> mAudio;
    Handle<AudioSource> mBackGroundAudioSource;
    Handle<AudioSource> mLongSoundAudioSource;
    Handle<AudioSource> mBulletSoundAudioSource;

    std::vector<Clip> mGroundAudioClips;
    // One field per effect clip, filled from "Sounds/" + the field's name.
    Clip mInWarCarSound;
    Clip mOutWarCarSound;
    Clip mGetCarSkillSound;
    Clip mLotterySound;
    Clip mChangeCarSound;
    Clip mActiveCarSound;
    Clip mBulletSound;
    Clip mGetBloodSound;
    Clip mGetUpgradeSound;
    Clip mStartSound;
    Clip mButtonSound;
    Clip mBlastSound;
    Clip mOilBlastSound;
    Clip mGetCoinSound;
    Clip mGetMoreCoinSound;
    Clip mWarningSound;
    Clip mShootSound;
    Clip mDoubleSound;
    Clip mSpeedUpSound;
    Clip mMagnetSound;
    Clip mDiamondSound;
    Clip mAttactedSound;
    Clip mMissileSound;

    float mSoundVolume = 1;
    float mGroundVolume = 1;
    float mGroundAudioLength = 0;  // 0: no track to shuffle
    float mPlayGroundAudioTimes = 0;
    Clip mAc;
    // Seconds left of the long sound's fade-out and the volume it started from; no fade when <= 0.
    float mFadeRemaining = 0;
    float mFadeFrom = 0;
    // One-shot clips started less than kOneShotGap seconds ago.
    struct RecentOneShot {
        Clip clip;
        double startedAt;
    };
    std::vector<RecentOneShot> mRecentOneShots;
};

}  // namespace gb
