/*
 * Holds a callable in a byte buffer and drives it through a static table of type-specific
 * functions, so the callable's type is not needed after construction. mOps picks the table and
 * doubles as the empty flag: when it is null, mStorage holds no live object. Constructors,
 * assignments and reset must keep the two in step.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace gb {

template <class Signature, std::size_t Capacity = 48>
class SmallFunction;

// A copyable callable like std::function that keeps callables of up to Capacity bytes in its own storage, so
// making, copying and moving one allocates nothing; larger callables live on the heap.
template <class R, class... Args, std::size_t Capacity>
class SmallFunction<R(Args...), Capacity> {
public:
    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}  // NOLINT: implicit like std::function's

    // The constraint keeps this template from taking over copies and moves of the same type, and
    // from accepting callables with the wrong arguments or result.
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, SmallFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    SmallFunction(F&& fn) {  // NOLINT: implicit like std::function's
        // Leaving mOps null makes the new function empty too, instead of wrapping something that
        // cannot be called.
        if constexpr (std::is_constructible_v<bool, const D&>)
            if (!static_cast<bool>(fn)) return;  // an empty std::function or a null function pointer
        if constexpr (kFitsInside<D>) {
            ::new (static_cast<void*>(mStorage)) D(std::forward<F>(fn));
            mOps = &kInsideOps<D>;
        } else {
            ::new (static_cast<void*>(mStorage)) D*(new D(std::forward<F>(fn)));
            // The buffer holds just a pointer to the heap copy here, and this table's functions
            // follow it.
            mOps = &kOutsideOps<D>;
        }
    }

    SmallFunction(const SmallFunction& other) : mOps(other.mOps) {
        if (mOps) mOps->copy(other.mStorage, mStorage);
    }
    SmallFunction(SmallFunction&& other) noexcept : mOps(other.mOps) {
        if (mOps) mOps->move(other.mStorage, mStorage);
        // The move already destroyed the source's object, so clearing its table keeps its
        // destructor from destroying it again.
        other.mOps = nullptr;
    }
    SmallFunction& operator=(const SmallFunction& other) {
        // Copies into a temporary first: if the copy throws, the old callable is still intact.
        if (this != &other) *this = SmallFunction(other);
        return *this;
    }
    SmallFunction& operator=(SmallFunction&& other) noexcept {
        if (this == &other) return *this;
        reset();
        mOps = other.mOps;
        if (mOps) mOps->move(other.mStorage, mStorage);
        other.mOps = nullptr;
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t) {
        reset();
        return *this;
    }
    ~SmallFunction() { reset(); }

    explicit operator bool() const { return mOps != nullptr; }
    // Calling an empty function throws std::bad_function_call, as std::function does.
    R operator()(Args... args) const {
        if (!mOps) throw std::bad_function_call();
        return mOps->call(mStorage, std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*call)(void* storage, Args&&... args);
        void (*copy)(const void* from, void* to);
        void (*move)(void* from, void* to) noexcept;  // leaves from destroyed
        void (*destroy)(void* storage) noexcept;
    };

    // Nothrow move is required because moves run in noexcept functions; a callable whose move may
    // throw goes to the heap, where just the pointer moves.
    template <class D>
    static constexpr bool kFitsInside =
        sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;

    template <class D>
    static constexpr Ops kInsideOps{
        [](void* s, Args&&... args) -> R { return std::invoke(*static_cast<D*>(s), std::forward<Args>(args)...); },
        [](const void* from, void* to) { ::new (to) D(*static_cast<const D*>(from)); },
        [](void* from, void* to) noexcept {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* s) noexcept { static_cast<D*>(s)->~D(); },
    };
    template <class D>
    static constexpr Ops kOutsideOps{
        [](void* s, Args&&... args) -> R { return std::invoke(**static_cast<D**>(s), std::forward<Args>(args)...); },
        [](const void* from, void* to) { ::new (to) D*(new D(**static_cast<D* const*>(from))); },
        [](void* from, void* to) noexcept { ::new (to) D*(*static_cast<D**>(from)); },
        [](void* s) noexcept { delete *static_cast<D**>(s); },
    };

    void reset() {
        if (mOps) mOps->destroy(mStorage);
        mOps = nullptr;
    }

    // At least pointer-sized, so even a Capacity of 1 leaves room for the heap pointer; mutable
    // because the const call operator may run a callable that changes itself.
    alignas(std::max_align_t) mutable unsigned char mStorage[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
    const Ops* mOps = nullptr;
};

}  // namespace gb
