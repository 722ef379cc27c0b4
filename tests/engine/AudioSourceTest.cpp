/*
 * Drives an AudioSource in a real Engine and checks what reaches the NullAudioBackend below it.
 * The backend keeps a record of plays and the state of each voice, and `step` moves time forward
 * so that clips can end. Voices are numbered from 1 in the order they start, while `played()` is
 * indexed from 0, so `played()[1]` describes voice 2 as long as no play has left the record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NullAudioBackend.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {

// At 100 samples a second a clip of 0.5 seconds is 50 zeros. Only the length matters here, as the
// tests look at plays and voices and not at sound.
std::shared_ptr<const AudioClip> clipOf(const std::string& name, float seconds) {
    return std::make_shared<const AudioClip>(AudioClip{name, 100, std::vector<float>(size_t(seconds * 100), 0.0f)});
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The order matters: the raw backend pointer is taken before ownership moves into the options
    // and on to the engine, and the object is created after the scene load, which replaces the
    // active scene.
    void SetUp() override {
        Log::setEchoToStderr(false);
        auto backend = std::make_unique<NullAudioBackend>();
        audio = backend.get();
        EngineOptions options;
        options.audio = std::move(backend);
        engine = std::make_unique<Engine>(std::move(options));
        engine->scenes().registerScene("Test", [](Scene&) {});
        engine->scenes().loadSceneNow("Test");
        object = &engine->scenes().activeScene().createObject("Speaker");
        source = &object->addComponent<AudioSource>();
    }
    void TearDown() override {
        // The engine goes first, so that anything logged while it shuts down stays quiet. `audio`,
        // `object` and `source` must not be used after this.
        engine.reset();
        Log::setEchoToStderr(true);
    }
    void step(float dt) { engine->step(dt); }

    std::unique_ptr<Engine> engine;
    // These three pointers own nothing; what they point to lives in the engine.
    NullAudioBackend* audio = nullptr;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
    // The lengths differ so that a step of 0.6 ends `blip` while `music` still plays.
    std::shared_ptr<const AudioClip> music = clipOf("music", 1.0f);
    std::shared_ptr<const AudioClip> blip = clipOf("blip", 0.5f);
};

TEST_F(AudioSourceTest, PlayUsesClipVolumePitchAndLoop) {
    source->setClip(music);
    source->setVolume(0.4f);
    source->setPitch(1.5f);
    source->setLoop(true);
    source->play();
    ASSERT_EQ(audio->played().size(), 1u);
    const auto& p = audio->played()[0];
    EXPECT_EQ(p.clip, "music");
    EXPECT_FLOAT_EQ(p.volume, 0.4f);
    EXPECT_FLOAT_EQ(p.pitch, 1.5f);
    EXPECT_TRUE(p.loop);
    // Five seconds in all, several times the length of the clip, which lasts one second at normal
    // pitch.
    for (int i = 0; i < 10; ++i) step(0.5f);
    EXPECT_TRUE(source->isPlaying()) << "a looping clip never ends";
}

// Each `play` call is a new entry in the record. After 0.3 seconds the clip of 0.5 still runs, and
// after 0.6 it is over.
TEST_F(AudioSourceTest, ClipEndsAfterItsDurationAndPlayRestarts) {
    source->setClip(blip);
    source->play();
    source->play();
    EXPECT_EQ(audio->playedNames(), (std::vector<std::string>{"blip", "blip"}));
    step(0.3f);
    EXPECT_TRUE(source->isPlaying());
    step(0.3f);
    EXPECT_FALSE(source->isPlaying()) << "the restart replaced the first voice, which was stopped";
}

TEST_F(AudioSourceTest, TheRecordKeepsTheLatestPlaysWithinItsLimit) {
    source->setClip(music);
    source->setLoop(true);
    source->play();
    // With the first play and the "last" one this makes `kRecordLimit` + 2 plays, so the record
    // has to drop some. The checks leave open how many go at once, as long as at least half the
    // limit remains.
    for (size_t i = 0; i < NullAudioBackend::kRecordLimit; ++i) source->playOneShot(blip);
    source->playOneShot(clipOf("last", 0.5f));
    EXPECT_LE(audio->played().size(), NullAudioBackend::kRecordLimit);
    EXPECT_GE(audio->played().size(), NullAudioBackend::kRecordLimit / 2);
    EXPECT_EQ(audio->played().back().clip, "last");
    EXPECT_TRUE(audio->isPlaying(1)) << "the oldest play left the record, its voice still plays";
    step(0.6f);
    EXPECT_TRUE(audio->isPlaying(1));
    EXPECT_FALSE(audio->isPlaying(2)) << "the one-shot effects ended";
}

// The first `play` has no clip; the later calls have one, but the component is disabled. Neither
// may leave a trace in the record.
TEST_F(AudioSourceTest, NothingPlaysWithoutClipOrWhileDisabled) {
    source->play();
    source->setClip(blip);
    source->setEnabled(false);
    source->play();
    source->playOneShot(blip);
    EXPECT_TRUE(audio->played().empty());
    EXPECT_FALSE(source->isPlaying());
}

// A one-shot keeps its own scale, which is multiplied by the source volume whenever that changes:
// 0.5 * 0.5 is 0.25, then 0.8 * 0.5 is 0.4. Muting sets the voices to 0 without losing these
// values, so voice 2 returns to 0.4.
TEST_F(AudioSourceTest, VolumeMuteAndPitchReachEveryPlayingVoice) {
    source->setClip(music);
    source->setVolume(0.5f);
    source->play();
    source->playOneShot(blip, 0.5f);
    EXPECT_FLOAT_EQ(audio->played()[1].volume, 0.25f);

    source->setVolume(0.8f);
    EXPECT_FLOAT_EQ(audio->volume(1), 0.8f);
    EXPECT_FLOAT_EQ(audio->volume(2), 0.4f);
    source->setMute(true);
    EXPECT_FLOAT_EQ(audio->volume(1), 0.0f);
    EXPECT_FLOAT_EQ(audio->volume(2), 0.0f);
    source->setMute(false);
    EXPECT_FLOAT_EQ(audio->volume(2), 0.4f);
    source->setPitch(2);
    EXPECT_FLOAT_EQ(audio->pitch(1), 2.0f);
    EXPECT_FLOAT_EQ(audio->pitch(2), 2.0f);
}

TEST_F(AudioSourceTest, ValuesAreClamped) {
    source->setVolume(3);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->setVolume(-1);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    // A pitch of zero would never bring a clip to its end, so the source keeps it above zero.
    source->setPitch(0);
    EXPECT_GT(source->pitch(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheMainVoiceAndStopEndsAll) {
    source->setClip(music);
    source->setLoop(true);
    source->play();
    source->playOneShot(blip);
    // The scale of 2 meets the default source volume of 1. Only the source volume is limited to 1,
    // not the product.
    source->playOneShot(blip, 2);
    ASSERT_EQ(audio->played().size(), 3u);
    EXPECT_FALSE(audio->played()[1].loop);
    EXPECT_FLOAT_EQ(audio->played()[2].volume, 2.0f) << "the scale is not capped by the source volume";
    source->stop();
    for (int v = 1; v <= 3; ++v) EXPECT_FALSE(audio->isPlaying(v)) << "voice " << v;
    EXPECT_FALSE(source->isPlaying());
}

// No clip is set on the source, so the one-shot alone makes `isPlaying` true.
TEST_F(AudioSourceTest, OneShotKeepsSourcePlayingUntilItEnds) {
    source->playOneShot(blip);
    EXPECT_TRUE(source->isPlaying());
    step(0.6f);
    EXPECT_FALSE(source->isPlaying());
}

// Setting another clip stops the running voice at once, without a step, and a later `play` is
// needed to hear the new one.
TEST_F(AudioSourceTest, NewClipStopsTheOldOne) {
    source->setClip(music);
    source->play();
    source->setClip(blip);
    EXPECT_FALSE(audio->isPlaying(1));
}

TEST_F(AudioSourceTest, PauseStopsAndUnPausePlaysAgain) {
    source->setClip(music);
    source->setLoop(true);
    source->unPause();
    EXPECT_TRUE(audio->played().empty()) << "unPause without pause plays nothing";
    source->play();
    source->pause();
    EXPECT_TRUE(source->isPaused());
    EXPECT_FALSE(source->isPlaying());
    source->unPause();
    EXPECT_FALSE(source->isPaused());
    EXPECT_TRUE(source->isPlaying());
    // `unPause` starts a second play and does not continue the first voice, so the record holds
    // two.
    EXPECT_EQ(audio->played().size(), 2u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    GameObject& other = engine->scenes().activeScene().createObject("Radio");
    // Deactivated before the component is added, so that the source is not enabled until it has
    // its clip.
    other.setActive(false);
    auto& radio = other.addComponent<AudioSource>();
    radio.setClip(music);
    EXPECT_TRUE(audio->played().empty());
    other.setActive(true);
    EXPECT_EQ(audio->playedNames(), std::vector<std::string>{"music"});

    // With the flag off, enabling the component again starts nothing, so the record stays at one
    // play.
    radio.setPlayOnAwake(false);
    radio.setEnabled(false);
    radio.setEnabled(true);
    EXPECT_EQ(audio->played().size(), 1u);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsEveryVoice) {
    // The ways to end a source are lambdas without captures, which convert to plain function
    // pointers; each uses whichever of the two arguments it needs.
    struct Case {
        const char* what;
        void (*end)(GameObject&, AudioSource&);
    };
    const Case cases[] = {
        {"component disabled", [](GameObject&, AudioSource& s) { s.setEnabled(false); }},
        {"object deactivated", [](GameObject& o, AudioSource&) { o.setActive(false); }},
        {"object destroyed", [](GameObject& o, AudioSource&) { GameObject::destroy(&o); }},
        {"component destroyed", [](GameObject&, AudioSource& s) { GameObject::destroy(&s); }},
    };
    for (const Case& c : cases) {
        GameObject& o = engine->scenes().activeScene().createObject(c.what);
        auto& s = o.addComponent<AudioSource>();
        s.setClip(music);
        s.setLoop(true);
        s.play();
        s.playOneShot(blip);
        // Two plays were just added, so the main voice is the second to last. In the first case
        // the record holds 2 and `main` is 1; in the second it holds 4 and `main` is 3. This works
        // only while the record still holds every play of the test.
        const int main = static_cast<int>(audio->played().size()) - 1;
        c.end(o, s);
        // One short frame, so that destruction requested by `destroy` has taken effect before the
        // voices are checked.
        step(0.01f);
        EXPECT_FALSE(audio->isPlaying(main)) << c.what;
        EXPECT_FALSE(audio->isPlaying(main + 1)) << c.what;
    }
}

TEST_F(AudioSourceTest, SceneChangeStopsTheSource) {
    source->setClip(music);
    source->setLoop(true);
    source->play();
    // Loading the scene again under the same name still replaces the old one and its components.
    // Only `audio` is used from here on, as the source belonged to the old scene.
    engine->scenes().loadSceneNow("Test");
    EXPECT_FALSE(audio->isPlaying(1));
}

}  // namespace
}  // namespace gb
