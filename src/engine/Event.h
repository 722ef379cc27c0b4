#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Lifecycle.h"

namespace gb {

// A list of listeners called in the order they were added. A listener added with an owner is skipped once
// the owner is destroyed, so a closed window's callbacks never run. Invoking is safe against listeners that
// add or remove listeners.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener.
    int addListener(Listener listener) { return add(std::move(listener), {}); }
    int addListener(const Component& owner, Listener listener) {
        return add(std::move(listener), Handle<const Component>(&owner));
    }
    void removeListener(int id) {
        std::erase_if(mEntries, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { mEntries.clear(); }
    size_t listenerCount() const { return mEntries.size(); }

    // Calls every listener inside the guard of the component that raises the event: a listener that throws
    // is logged and the others still run.
    void invoke(Component& raiser, std::string_view callback, Args... args) const {
        const std::vector<Entry> entries = mEntries;
        for (const Entry& e : entries) {
            if (e.owned && !e.owner) continue;
            Lifecycle::guard(raiser, callback, [&] { e.listener(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
        bool owned;
        Handle<const Component> owner;
    };
    int add(Listener listener, Handle<const Component> owner) {
        bool owned = static_cast<bool>(owner);
        mEntries.push_back({++mLastId, std::move(listener), owned, std::move(owner)});
        return mLastId;
    }

    std::vector<Entry> mEntries;
    int mLastId = 0;
};

}  // namespace gb
