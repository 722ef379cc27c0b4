#pragma once

#include <string_view>

namespace gb {

// The battle's sounds: one-shot effects and the power-up loop, played from the clips "Sounds/<name>"
// (GameSounds). Effects are named as the battle knows them ("blast", "MONEY", "SPEEDUP", ...); a name without a
// clip is silence. Main thread only.
class BattleSound {
public:
    static void Play(std::string_view effect, float volume = 1);
    // Starts the loop of `effect`, replacing the loop playing.
    static void PlayLongSound(std::string_view effect);
    static void StopLongSound();
    static bool IsLongSoundPlaying();
    // The gun's shot, once (the display paces it).
    static void PlayOneShotBulletSound(float volume);

private:
    static int sLoopVoice;
};

}  // namespace gb
