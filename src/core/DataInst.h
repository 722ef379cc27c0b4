#pragma once

#include <memory>

namespace gb {

// Holder of one plain data object per type (the profile, the window registry, the skill registry, ...):
// created with T's parameterless constructor on first access and kept until the process ends. A type whose
// constructor is not public befriends DataInst<T>. Main thread only.
template <class T>
class DataInst {
public:
    static T& Inst() {
        auto& instance = slot();
        if (!instance) instance.reset(new T());
        return *instance;
    }
    static T& inst() { return Inst(); }
    static T& GetInst() { return Inst(); }

    // Drops the instance; the next access creates a fresh one. For tests, which start a fresh engine each.
    static void Reset() { slot().reset(); }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace gb
