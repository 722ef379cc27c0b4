#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Log.h"

namespace gb {

// A list of callbacks told about a new value (the main menu listens to the profile's coin and diamond
// changes). A callback bound to an owner is dropped once the owner is destroyed; a callback that throws is
// logged and the others still run. Callbacks may subscribe or unsubscribe while the signal is raised; those
// changes apply from the next raise. Main thread only.
template <class T>
class ChangeSignal {
public:
    using Callback = std::function<void(const T&)>;

    // Returns an id for unsubscribe().
    int subscribe(Callback callback) { return add(std::move(callback), {}, false); }
    int subscribe(Trackable& owner, Callback callback) { return add(std::move(callback), &owner, true); }
    void unsubscribe(int id) {
        std::erase_if(mEntries, [id](const Entry& e) { return e.id == id; });
    }

    void raise(const T& value) {
        std::erase_if(mEntries, [](const Entry& e) { return e.owned && !e.owner; });
        const auto entries = mEntries;
        for (const Entry& e : entries) {
            if (e.owned && !e.owner) continue;
            try {
                e.callback(value);
            } catch (const std::exception& error) {
                Log::error(std::string("change listener failed: ") + error.what());
            }
        }
    }

private:
    struct Entry {
        int id;
        Callback callback;
        Handle<Trackable> owner;
        bool owned;
    };

    int add(Callback callback, Handle<Trackable> owner, bool owned) {
        mEntries.push_back({++mNextId, std::move(callback), std::move(owner), owned});
        return mNextId;
    }

    std::vector<Entry> mEntries;
    int mNextId = 0;
};

}  // namespace gb
