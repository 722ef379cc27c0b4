#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class ShotPattern;

// Plays a list of bullet patterns: after the start delay it fires the entries in list order, waiting each
// entry's after-delay before the next, and starts over at the end of the list. Entries whose pattern is gone
// are skipped.
class ShotController : public Component {
public:
    struct Entry {
        Handle<ShotPattern> pattern;
        float afterDelay = 0;
    };
    float startDelay = 1;

    std::vector<Entry>& entries() { return mEntries; }
    // Stops, then waits the start delay before the first entry.
    void Restart();
    void Stop() { mRunning = false; }
    bool running() const { return mRunning; }
    // Index of the entry fired next.
    size_t next() const { return mNext; }

    void update(float dt) override;

private:
    void fireNext();

    std::vector<Entry> mEntries;
    bool mRunning = false;
    float mWait = 0;
    size_t mNext = 0;
};

}  // namespace gb
