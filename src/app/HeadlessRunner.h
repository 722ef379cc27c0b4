#pragma once

namespace gb {

class Engine;

// Steps the engine at 1/60 s without window or audio device, printing a line per second of simulated time.
class HeadlessRunner {
public:
    static constexpr float kFrameTime = 1.0f / 60;
    static constexpr long kDefaultFrames = 600;

    // Runs until `frames` frames have passed or the game asks to quit.
    static void run(Engine& engine, long frames);
};

}  // namespace gb
