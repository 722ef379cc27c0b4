#pragma once

#include <memory>

namespace gb {

// Base of everything a handle can point at. Its token empties the moment the object is destroyed
// (destruction itself is deferred), so every handle sees the object gone at once.
class Trackable {
public:
    Trackable() : mToken(std::make_shared<Trackable*>(this)) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { *mToken = nullptr; }

    // False once destruction was requested.
    bool isAlive() const { return *mToken != nullptr; }

protected:
    void markDestroyed() { *mToken = nullptr; }

private:
    template <class T>
    friend class Handle;
    friend class GameObject;
    std::shared_ptr<Trackable*> mToken;
};

// A non-owning reference that knows when its target is gone: get() is null after destruction was requested.
// Handles belong to the main thread. get() reads the token's cell directly while the token lives (a plain load,
// not the atomic increment and decrement of locking it), which makes it cheap enough for every per-frame check.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) {  // NOLINT: implicit from a pointer, like a weak reference
        if (!target) return;
        const std::shared_ptr<Trackable*>& token = static_cast<const Trackable*>(target)->mToken;
        mToken = token;
        mCell = token.get();
    }

    T* get() const { return mCell && !mToken.expired() && *mCell ? static_cast<T*>(*mCell) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        mToken.reset();
        mCell = nullptr;
    }
    bool operator==(const Handle& o) const { return get() == o.get(); }

private:
    std::weak_ptr<Trackable*> mToken;  // keeps the cell's control block; expired once the target is freed
    Trackable* const* mCell = nullptr;
};

}  // namespace gb
