/*
 * Checks SmallFunction with captures held inside and on the heap, with empty sources, and with
 * mutable state and forwarded arguments. The lifetime test counts the owners of one shared int:
 * the local pointer is one and each live callable adds one, so a missed or doubled release shows
 * in use_count.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/SmallFunction.h"

namespace gb {
namespace {

using Fn = SmallFunction<int(int), 32>;

// Callables held inside and on the heap behave alike through copies, moves and assignments: each copy keeps
// its own state, a moved-from function is empty, and every capture is released exactly once.
TEST(SmallFunctionTest, CopiesMovesAndReleasesInsideAndOnTheHeap) {
    struct Case {
        const char* name;
        std::function<Fn(std::shared_ptr<int>)> make;
    };
    const Case cases[] = {
        {"inside", [](std::shared_ptr<int> n) { return Fn([n](int x) { return *n += x; }); }},
        {"heap",
         [](std::shared_ptr<int> n) {
             // With 4-byte ints the array alone takes 64 bytes, more than the 32 given in Fn.
             // pad[3] is 1, so both cases add up the same.
             std::array<int, 16> pad{};
             pad[3] = 1;
             return Fn([n, pad](int x) { return *n += x * pad[3]; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto counter = std::make_shared<int>(0);
        {
            Fn f = c.make(counter);
            EXPECT_EQ(f(2), 2);
            Fn copy = f;
            EXPECT_EQ(copy(3), 5);
            // The owners are counter, f and copy. Both callables add to the same int, now 5.
            EXPECT_EQ(counter.use_count(), 3);
            Fn moved = std::move(f);
            EXPECT_FALSE(f);  // NOLINT: checking the moved-from state
            EXPECT_EQ(moved(1), 6);
            // Assigning over a callable that already holds a capture must release the old one.
            // Once moved is cleared too, only counter and copy own the int.
            copy = moved;
            moved = nullptr;
            EXPECT_FALSE(moved);
            EXPECT_EQ(copy(1), 7);
            EXPECT_EQ(counter.use_count(), 2);
        }
        EXPECT_EQ(counter.use_count(), 1) << "a capture leaked";
    }
}

TEST(SmallFunctionTest, EmptySourcesGiveAnEmptyFunctionThatThrowsWhenCalled) {
    struct Case {
        const char* name;
        Fn fn;
    };
    // Unlike the nullptr literal this has a function pointer type, so emptiness shows only in its
    // value.
    int (*none)(int) = nullptr;
    const Case cases[] = {
        {"default", Fn()},
        {"nullptr", Fn(nullptr)},
        {"empty std::function", Fn(std::function<int(int)>())},
        {"null function pointer", Fn(none)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.fn);
        EXPECT_THROW(c.fn(1), std::bad_function_call);
    }
    EXPECT_TRUE(Fn([](int x) { return x; }));
    EXPECT_EQ(Fn(std::function<int(int)>([](int x) { return -x; }))(4), -4);
}

TEST(SmallFunctionTest, MutableCallablesKeepTheirStateAndArgumentsAreForwarded) {
    // n lives in the callable that the wrapper holds: the first call leaves 1, the second gives 2.
    SmallFunction<int()> counter = [n = 0]() mutable { return ++n; };
    counter();
    EXPECT_EQ(counter(), 2);
    SmallFunction<std::string(std::string)> append = [](std::string s) { return s + "!"; };
    EXPECT_EQ(append("go"), "go!");
    // The callable must get the caller's own pointer, as a unique_ptr can't be copied; the reset
    // then empties owned.
    SmallFunction<void(std::unique_ptr<int>&)> take = [](std::unique_ptr<int>& p) { p.reset(); };
    auto owned = std::make_unique<int>(1);
    take(owned);
    EXPECT_EQ(owned, nullptr);
}

}  // namespace
}  // namespace gb
