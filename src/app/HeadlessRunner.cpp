/*
 * Runs the simulation with a fixed time step and prints samples of its state, taken after the step
 * of the frame they name. A quit is noticed before the next step, so the last line printed can be
 * up to 59 frames old.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "merge/TafangUIManager.h"

namespace gb {

void HeadlessRunner::run(Engine& engine, long frames) {
    DrawList list;
    for (long frame = 1; frame <= frames && !engine.quitRequested(); ++frame) {
        engine.step(kFrameTime);
        // With 150 frames the reports come at 60, 120 and 150.
        if (frame % 60 != 0 && frame != frames) continue;
        int objects = 0;
        engine.scenes().forEachRoot([&](GameObject&) { ++objects; });
        // Built for its command count; nothing is drawn from it.
        engine.buildDrawList(list);
        std::printf("frame %ld: %d scene object(s), %zu draw command(s), %.2f s simulated, scene '%s'\n", frame,
                    objects, list.commands.size(), engine.time().time(), engine.scenes().activeScene().name().c_str());
        // Without a merge manager in the scenes this line is left out.
        if (auto* merge = engine.scenes().findObjectOfType<TafangUIManager>())
            std::printf("  merge mode: money %s, diamonds %s, level %d, exp %s/%s, war cars %d/%d\n",
                        merge->money().c_str(), merge->diamond().c_str(), merge->expLV(), merge->exp().c_str(),
                        merge->maxExp.c_str(), merge->warCarCount(), merge->maxWarCarCount);
        // Makes the lines appear at once when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
}

}  // namespace gb
