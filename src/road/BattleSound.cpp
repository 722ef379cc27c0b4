/*
 * Turns the battle's effect names into clips and plays them through the engine's audio. Every
 * sound goes through start, which gives back a voice number, or 0 when nothing was played. One
 * shared number remembers the running loop, so there is at most one long sound at a time, while
 * one-shot voices are not tracked.
 */
#include "road/BattleSound.h"

#include <map>
#include <string>

#include "engine/AudioBackend.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

namespace gb {
namespace {

// The battle's effect names and the synthesised clips that sound them.
const std::map<std::string, std::string, std::less<>>& clipPaths() {
    // Built once, on first use. std::less<> lets find take a string_view without making a string.
    // Names are case-sensitive: "MONEY" is known, "money" is not.
    static const std::map<std::string, std::string, std::less<>> paths = {
        {"blast", "Sounds/blastSound"},           {"ATTACTED", "Sounds/attactedSound"},
        {"MONEY", "Sounds/getCoinSound"},         {"MOREMONEY", "Sounds/getMoreCoinSound"},
        {"SPEEDUP", "Sounds/speedUpSound"},       {"MAGNET", "Sounds/magnetSound"},
        {"DOUBLEMONEY", "Sounds/doubleSound"},    {"getBlood", "Sounds/getBloodSound"},
        {"getUpgrade", "Sounds/getUpgradeSound"}, {"DIAMOND", "Sounds/diamondSound"},
        {"MISSILE", "Sounds/missileSound"},       {"shoot", "Sounds/bulletSound"},
        {"daoshu3", "Sounds/buttonSound"},        {"daoshu2", "Sounds/buttonSound"},
        {"daoshu1", "Sounds/buttonSound"},        {"go", "Sounds/startSound"},
        {"clickButton", "Sounds/buttonSound"},    {"warning", "Sounds/warningSound"},
    };
    return paths;
}

// Returns 0 without an engine, for an unknown name and for a missing clip.
AudioBackend::Voice start(std::string_view effect, float volume, bool loop) {
    if (!Engine::exists()) return 0;
    auto found = clipPaths().find(effect);
    if (found == clipPaths().end()) return 0;
    Engine& engine = Engine::current();
    auto clip = engine.resources().audioClip(found->second);
    return clip ? engine.audio().play(clip, volume, 1, loop) : 0;
}

}  // namespace

int BattleSound::sLoopVoice = 0;

void BattleSound::Play(std::string_view effect, float volume) {
    start(effect, volume, false);
}

void BattleSound::PlayLongSound(std::string_view effect) {
    // Stopping comes first: once the number is overwritten, the old loop could no longer be
    // stopped. An unknown name therefore still ends the old loop.
    StopLongSound();
    sLoopVoice = start(effect, 1, true);
}

void BattleSound::StopLongSound() {
    if (sLoopVoice != 0 && Engine::exists()) Engine::current().audio().stop(sLoopVoice);
    // Cleared even when the engine is gone, so an old number is not used later.
    sLoopVoice = 0;
}

bool BattleSound::IsLongSoundPlaying() {
    // Asks the audio as well, because a stored number alone does not show that the voice still
    // plays.
    return sLoopVoice != 0 && Engine::exists() && Engine::current().audio().isPlaying(sLoopVoice);
}

void BattleSound::PlayOneShotBulletSound(float volume) {
    start("shoot", volume, false);
}

}  // namespace gb
