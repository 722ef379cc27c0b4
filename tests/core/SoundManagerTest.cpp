/*
 * Drives the sound manager through a real engine whose audio backend records what is played, so
 * clip names, volumes, loops and voices can be checked without any sound. The fixture registers
 * silent clips, loads a scene holding the manager and moves time on by hand. Sounds have to be
 * registered before the scene loads, because the manager looks its clips up while it starts and
 * logs the ones it misses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/GameInst.h"
#include "core/GameSounds.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NullAudioBackend.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"

namespace gb {
namespace {

using AudioClips = SoundManager::AudioClips;
using GroundAudioClips = SoundManager::GroundAudioClips;

// At 100 samples per second, 0.2 s makes 20 zero samples and 25 s makes 2500, so even the long
// music tracks stay small.
std::shared_ptr<const AudioClip> silentClip(const std::string& name, float seconds) {
    return std::make_shared<const AudioClip>(AudioClip{name, 100, std::vector<float>(size_t(seconds * 100), 0.0f)});
}

// A seeded engine recording what plays, with short silent stand-ins registered under the game's sound paths
// (clip name = the path's last part) and a scene holding one SoundManager.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        // The sink holds a pointer to this fixture, so TearDown() has to remove it. Lines below
        // Warning are dropped, which lets tests compare exact line counts.
        mSink = Log::addSink([this](LogLevel level, std::string_view message) {
            if (level >= LogLevel::Warning) logged.emplace_back(message);
        });
        auto backend = std::make_unique<NullAudioBackend>();
        // Taken before the move below hands the backend to the engine. The pointer is valid only
        // until TearDown() resets the engine.
        audio = backend.get();
        EngineOptions options;
        options.audio = std::move(backend);
        // A fixed seed makes the random choice of tracks repeat from run to run.
        options.seed = 77;
        engine = std::make_unique<Engine>(std::move(options));
        // The builder runs on each load, so loading the scene again makes a new manager.
        engine->scenes().registerScene(
            "Game", [](Scene& scene) { scene.createObject("SoundManager").addComponent<SoundManager>(); });
    }
    void TearDown() override {
        // The engine goes first, while the sink is still in place to receive anything logged as it
        // shuts down.
        engine.reset();
        Log::removeSink(mSink);
        Log::setEchoToStderr(true);
    }

    // Called by the tests and not by SetUp(), so that a test can also run with clips missing. The
    // loaders copy the name, because they may run after the loop has moved on.
    void registerSounds() {
        for (const std::string& name : GameSounds::effectNames())
            engine->resources().registerAudioClip("Sounds/" + name, [name] { return *silentClip(name, 0.2f); });
        for (const std::string& path : GameSounds::musicTracks()) {
            // Without a slash, rfind() gives npos, npos + 1 wraps to 0 and the whole path becomes
            // the name.
            const std::string name = path.substr(path.rfind('/') + 1);
            engine->resources().registerAudioClip(path, [name] { return *silentClip(name, 25); });
        }
    }
    // Loads the scene and runs its first frame, so the manager has started.
    SoundManager& load() {
        engine->scenes().loadSceneNow("Game");
        // A step of zero seconds runs the frame without using up any time of the track that has
        // just begun.
        engine->step(0);
        return *GameInst<SoundManager>::Inst();
    }
    // Stores both values first, then calls Volume(), which makes the manager apply what is stored.
    void setVolumes(SoundManager& sound, float effects, float music) {
        engine->settings().setFloat(UserInfo::SOUND, effects);
        engine->settings().setFloat(UserInfo::MUSIC, music);
        sound.Volume();
    }
    // Runs whole frames until the sum reaches the given time, so 29.5 s in steps of 0.5 s is 59
    // frames. With a step such as 0.05, which a float cannot hold exactly, rounding may add a
    // frame.
    void stepFor(float seconds, float dt) {
        for (float t = 0; t < seconds; t += dt) engine->step(dt);
    }
    // Needs at least one recorded play, since back() on an empty list is undefined.
    const NullAudioBackend::Played& last() const { return audio->played().back(); }
    // Voices are numbered from 1 in the order they were played.
    int lastVoice() const { return static_cast<int>(audio->played().size()); }

    std::unique_ptr<Engine> engine;
    NullAudioBackend* audio = nullptr;
    std::vector<std::string> logged;

private:
    int mSink = 0;
};

// Five requests within one frame give one play, while another clip in the same frame is not held
// back. A frame of 1/60 s is still inside the gap, and a further kOneShotGap gets past it.
TEST_F(SoundManagerTest, AnEffectStartedAgainAtOncePlaysOnce) {
    registerSounds();
    SoundManager& sound = load();
    // Drops the music that began with the scene, so that the lists below hold effects alone.
    audio->clearRecord();
    for (int merged = 0; merged < 5; ++merged) sound.PlaySound(AudioClips::changeCar, 1);
    sound.PlaySound(AudioClips::inWarCar, 1);
    EXPECT_EQ(audio->playedNames(), (std::vector<std::string>{"changeCarSound", "inWarCarSound"}));
    engine->step(1.0f / 60);
    sound.PlaySound(AudioClips::changeCar, 1);
    EXPECT_EQ(audio->playedNames().size(), 2u) << "the next frame is still too soon";
    engine->step(SoundManager::kOneShotGap);
    sound.PlaySound(AudioClips::changeCar, 1);
    EXPECT_EQ(audio->playedNames().size(), 3u) << "after the gap it plays again";
}

// Pins the clip of each listed member. Two members may share a clip, as getCoin and MONEY do with
// getCoinSound, so the gap between cases matters even though no member is repeated.
TEST_F(SoundManagerTest, EveryEffectMemberPlaysItsClipOrNothing) {
    struct Case {
        AudioClips member;
        const char* clip;  // null: the member has no clip
    };
    const Case cases[] = {
        {AudioClips::inWarCar, "inWarCarSound"},
        {AudioClips::outWarCar, "outWarCarSound"},
        {AudioClips::getCarSkill, "getCarSkillSound"},
        {AudioClips::lottery, "lotterySound"},
        {AudioClips::fire, "bulletSound"},
        {AudioClips::activeCar, "activeCarSound"},
        {AudioClips::changeCar, "changeCarSound"},
        {AudioClips::clickButton, "buttonSound"},
        {AudioClips::slide, nullptr},
        {AudioClips::fail, nullptr},
        {AudioClips::success, nullptr},
        {AudioClips::buycar, nullptr},
        {AudioClips::score, nullptr},
        {AudioClips::daoshu3, nullptr},
        {AudioClips::daoshu2, nullptr},
        {AudioClips::daoshu1, nullptr},
        {AudioClips::go, nullptr},
        {AudioClips::startGame, "startSound"},
        {AudioClips::hit, nullptr},
        {AudioClips::blast, "blastSound"},
        {AudioClips::oilBlast, "oilBlastSound"},
        {AudioClips::shoot, "shootSound"},
        {AudioClips::getCoin, "getCoinSound"},
        {AudioClips::warning, "warningSound"},
        {AudioClips::upgrade, nullptr},
        {AudioClips::getBlood, "getBloodSound"},
        {AudioClips::getUpgrade, "getUpgradeSound"},
        {AudioClips::clickLevel, nullptr},
        {AudioClips::BOOM, nullptr},
        {AudioClips::SPEEDUP, "speedUpSound"},
        {AudioClips::DOUBLEMONEY, "doubleSound"},
        {AudioClips::MONEY, "getCoinSound"},
        {AudioClips::MOREMONEY, "getMoreCoinSound"},
        {AudioClips::MAGNET, "magnetSound"},
        {AudioClips::DIAMOND, "diamondSound"},
        {AudioClips::ATTACTED, "attactedSound"},
        {AudioClips::MISSILE, "missileSound"},
        {AudioClips::MAINUPGRADE, nullptr},
    };
    registerSounds();
    SoundManager& sound = load();
    for (const Case& c : cases) {
        engine->step(SoundManager::kOneShotGap);  // a clip repeated at once plays once
        const size_t before = audio->played().size();
        sound.PlaySound(c.member, 1);
        const int value = static_cast<int>(c.member);
        if (!c.clip) {
            EXPECT_EQ(audio->played().size(), before) << "member " << value;
            // The chosen clip has to be cleared too, or the one from the previous member would be
            // left behind.
            EXPECT_EQ(sound.ac(), nullptr) << "member " << value;
            continue;
        }
        // Stops the test here on failure, because last() would otherwise describe an earlier play.
        ASSERT_EQ(audio->played().size(), before + 1) << "member " << value;
        EXPECT_EQ(last().clip, c.clip) << "member " << value;
        EXPECT_FALSE(last().loop) << "member " << value;
    }
}

TEST_F(SoundManagerTest, EffectsPlayAtSoundVolumeTimesTheirVolume) {
    registerSounds();
    SoundManager& sound = load();
    setVolumes(sound, 0.5f, 1);
    sound.PlaySound(AudioClips::clickButton, 0.8f);
    EXPECT_EQ(last().clip, "buttonSound");
    EXPECT_FLOAT_EQ(last().volume, 0.4f);

    sound.PlaySound(silentClip("warCarFire", 0.1f), 0.5f);
    EXPECT_EQ(last().clip, "warCarFire");
    EXPECT_FLOAT_EQ(last().volume, 0.25f);

    setVolumes(sound, 1, 1);
    EXPECT_FLOAT_EQ(audio->volume(lastVoice()), 0.25f) << "a playing effect keeps the volume it started with";
}

// The music source runs at half the stored MUSIC value: the default 1 gives 0.5, and 0.4 gives
// 0.2. Effects use SOUND as it is.
TEST_F(SoundManagerTest, VolumesComeFromTheStoredSettings) {
    registerSounds();
    SoundManager& sound = load();
    EXPECT_FLOAT_EQ(sound.soundVolume(), 1.0f) << "unset volumes default to full";
    EXPECT_FLOAT_EQ(sound.backGroundAudioSource()->volume(), 0.5f);

    sound.PlaySound(AudioClips::clickButton, 1);
    const int click = lastVoice();
    // Moved away from 1 so that the return to normal pitch can be seen once SOUND drops to 0.
    sound.audio()->setPitch(2);
    setVolumes(sound, 0, 0.4f);
    EXPECT_FLOAT_EQ(sound.backGroundAudioSource()->volume(), 0.2f);
    EXPECT_FLOAT_EQ(sound.bulletSoundAudioSource()->volume(), 0.0f);
    EXPECT_FALSE(audio->isPlaying(click)) << "SOUND 0 stops the effects source";
    EXPECT_FALSE(sound.audio()->isPlaying());
    EXPECT_FLOAT_EQ(sound.audio()->pitch(), 1.0f);

    // Gets past the repeat gap, so the second click is really played, at volume 0, and not merged
    // with the first.
    engine->step(SoundManager::kOneShotGap);
    sound.PlaySound(AudioClips::clickButton, 1);
    EXPECT_FLOAT_EQ(last().volume, 0.0f) << "effects are silent";
}

// SOUND 3 is held to 1 and MUSIC -1 to 0. Each correction logs one line, which makes two.
TEST_F(SoundManagerTest, OutOfRangeStoredVolumesAreClampedAndLogged) {
    registerSounds();
    SoundManager& sound = load();
    setVolumes(sound, 3, -1);
    EXPECT_FLOAT_EQ(sound.soundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sound.groundVolume(), 0.0f);
    EXPECT_EQ(logged.size(), 2u);
}

// The sound starts at 0.5 x 0.8 = 0.4. After StopLongSound(), 0.25 s brings it to 0.2, so the
// whole fade takes half a second. The third step goes beyond that, and the volume must rest at 0
// and not turn negative.
TEST_F(SoundManagerTest, LongSoundLoopsAndFadesOutButKeepsPlaying) {
    registerSounds();
    SoundManager& sound = load();
    setVolumes(sound, 0.5f, 1);
    sound.PlayLongSound(AudioClips::SPEEDUP, 0.8f);
    EXPECT_EQ(last().clip, "speedUpSound");
    EXPECT_TRUE(last().loop);
    const int voice = lastVoice();
    EXPECT_FLOAT_EQ(audio->volume(voice), 0.4f);

    sound.StopLongSound();
    engine->step(0.25f);
    EXPECT_NEAR(audio->volume(voice), 0.2f, 1e-5f);
    engine->step(0.25f);
    engine->step(0.25f);
    EXPECT_FLOAT_EQ(audio->volume(voice), 0.0f);
    EXPECT_TRUE(audio->isPlaying(voice)) << "the silent long sound plays on until replaced";
}

// A fade left running would go on lowering the new sound. Its volume, 0.5 x 0.6 = 0.3, must
// therefore still hold one second later, whether the new sound came 0.1 s into the fade or after
// its end.
TEST_F(SoundManagerTest, LongSoundDuringAFadeCancelsIt) {
    registerSounds();
    SoundManager& sound = load();
    setVolumes(sound, 0.5f, 1);
    struct Case {
        const char* what;
        float fadeFor;  // seconds of fade before the new long sound
    };
    for (const Case c : {Case{"during the fade", 0.1f}, Case{"after the fade", 1.0f}}) {
        sound.PlayLongSound(AudioClips::SPEEDUP, 1);
        sound.StopLongSound();
        stepFor(c.fadeFor, 0.05f);
        sound.PlayLongSound(AudioClips::MAGNET, 0.6f);
        EXPECT_EQ(last().clip, "magnetSound") << c.what;
        const int voice = lastVoice();
        stepFor(1, 0.05f);
        EXPECT_FLOAT_EQ(audio->volume(voice), 0.3f) << c.what;
        EXPECT_TRUE(audio->isPlaying(voice)) << c.what;
    }
}

// The loop plays at the SOUND volume of 0.5, and the single shot at 0.5 x 0.6 = 0.3 as a voice of
// its own that does not loop.
TEST_F(SoundManagerTest, FiringSoundLoopsPlaysShotsAndStops) {
    registerSounds();
    SoundManager& sound = load();
    setVolumes(sound, 0.5f, 1);
    sound.PlayBulletSound();
    EXPECT_EQ(last().clip, "bulletSound");
    EXPECT_TRUE(last().loop);
    EXPECT_FLOAT_EQ(last().volume, 0.5f);
    // Saved before the shot below, which becomes the last voice in its turn.
    const int loop = lastVoice();

    sound.PlayOneShotBulletSound(0.6f);
    EXPECT_EQ(last().clip, "bulletSound");
    EXPECT_FALSE(last().loop);
    EXPECT_FLOAT_EQ(last().volume, 0.3f);

    sound.StopBulletSound();
    EXPECT_FALSE(audio->isPlaying(loop));
    EXPECT_FALSE(sound.bulletSoundAudioSource()->isPlaying());
}

// Tracks are played as loops, so they do not end by themselves: the manager has to count the
// clip's length and start another one. The test checks that this happens neither early nor late.
TEST_F(SoundManagerTest, MusicStartsWithARandomTrackAndShufflesWhenItEnds) {
    registerSounds();
    SoundManager& sound = load();
    ASSERT_EQ(audio->played().size(), 1u) << "the music starts with the object";
    EXPECT_TRUE(last().loop);
    EXPECT_FLOAT_EQ(last().volume, 0.5f);
    EXPECT_FLOAT_EQ(sound.groundAudioLength(), 25.0f);

    // Three tracks of equal length replace the registered ones, so each change is due after 30 s
    // whichever track is chosen.
    sound.setGroundAudioClips({silentClip("a", 30), silentClip("b", 30), silentClip("c", 30)});
    sound.PlayGroundMusic(GroundAudioClips::ground);
    std::set<std::string> heard = {last().clip};
    for (int track = 0; track < 8; ++track) {
        const size_t before = audio->played().size();
        const int voice = lastVoice();
        // Steps of 0.5 s add up without rounding error, so this stops exactly one frame before the
        // change at 30 s.
        stepFor(29.5f, 0.5f);
        EXPECT_EQ(audio->played().size(), before) << "track " << track << " replaced early";
        EXPECT_TRUE(audio->isPlaying(voice));
        engine->step(0.5f);
        ASSERT_EQ(audio->played().size(), before + 1) << "track " << track << " not replaced after 30 s";
        EXPECT_FALSE(audio->isPlaying(voice));
        EXPECT_TRUE(last().loop);
        heard.insert(last().clip);
    }
    // With the fixed seed, the first track and the eight that follow cover all three names.
    EXPECT_EQ(heard, (std::set<std::string>{"a", "b", "c"}));
}

// The other members stop the music and start nothing. A clip passed in directly still plays
// afterwards.
TEST_F(SoundManagerTest, OnlyGroundHasMusic) {
    registerSounds();
    SoundManager& sound = load();
    for (GroundAudioClips choice : {GroundAudioClips::zhujiemian, GroundAudioClips::win, GroundAudioClips::lose}) {
        // Starts the music anew for each choice, so that there is something to stop.
        sound.PlayGroundMusic(GroundAudioClips::ground);
        const size_t before = audio->played().size();
        sound.PlayGroundMusic(choice);
        EXPECT_FALSE(sound.backGroundAudioSource()->isPlaying()) << static_cast<int>(choice);
        // Longer than two of the 25 s tracks, so a track timer that was still running would show
        // up as a new play.
        stepFor(60, 0.5f);
        EXPECT_EQ(audio->played().size(), before) << "silence stays silent";
    }
    sound.PlayGroundMusic(silentClip("victory", 5));
    EXPECT_EQ(last().clip, "victory");
    EXPECT_TRUE(sound.backGroundAudioSource()->isPlaying());
}

// Registers a single effect and no music, then calls each kind of play method. Those without a
// clip must neither play nor log again, because the missing clips were already reported during
// loading.
TEST_F(SoundManagerTest, MissingClipsAndAnEmptyTrackListAreSilent) {
    engine->resources().registerAudioClip("Sounds/buttonSound", [] { return *silentClip("buttonSound", 0.2f); });
    SoundManager& sound = load();
    EXPECT_TRUE(audio->played().empty()) << "no tracks, no music";
    const size_t loggedOnAwake = logged.size();
    // The - 1 stands for buttonSound, the one clip that is present.
    EXPECT_EQ(loggedOnAwake, GameSounds::effectNames().size() - 1 + GameSounds::musicTracks().size() + 1)
        << "one line per missing clip and one for the empty track list";

    sound.PlaySound(AudioClips::shoot, 1);
    sound.PlayLongSound(AudioClips::SPEEDUP, 1);
    sound.StopLongSound();
    sound.PlayBulletSound();
    sound.PlayOneShotBulletSound(1);
    sound.PlayGroundMusic(GroundAudioClips::ground);
    stepFor(2, 0.1f);
    EXPECT_TRUE(audio->played().empty());
    EXPECT_EQ(logged.size(), loggedOnAwake) << "a missing clip logs once";

    sound.PlaySound(AudioClips::clickButton, 1);
    EXPECT_EQ(audio->playedNames(), std::vector<std::string>{"buttonSound"}) << "the clips present still play";
}

// Loading the scene again ends the first manager, so its pointer is used only before the second
// load.
TEST_F(SoundManagerTest, EachSceneHasItsOwnManager) {
    registerSounds();
    SoundManager* first = &load();
    EXPECT_NE(first->longSoundAudioSource(), nullptr);
    const int music = lastVoice();
    SoundManager* second = &load();
    // load() gets the manager through GameInst while this searches the scene, so a stale cached
    // pointer would not match.
    EXPECT_EQ(engine->scenes().findObjectOfType<SoundManager>(), second);
    EXPECT_FALSE(audio->isPlaying(music)) << "the old scene's music ended with it";
    EXPECT_TRUE(audio->isPlaying(lastVoice()));
}

}  // namespace
}  // namespace gb
