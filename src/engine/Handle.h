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
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) {  // NOLINT: implicit from a pointer, like a weak reference
        if (target) mToken = static_cast<const Trackable*>(target)->mToken;
    }

    T* get() const {
        auto token = mToken.lock();
        return token && *token ? static_cast<T*>(*token) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { mToken.reset(); }
    bool operator==(const Handle& o) const { return get() == o.get(); }

private:
    std::weak_ptr<Trackable*> mToken;
};

}  // namespace gb
