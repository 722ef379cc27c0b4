/*
 * Runs one scripted sequence of moves on two scene roots, from and to, and compares both child
 * lists after each move. The steps share six objects and build on each other, so each expected
 * string is the state left by all the steps before it. Adding, dropping or reordering a step
 * changes what the later ones must expect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {

// Joins the children's names in list order, so with one-letter names a whole order compares as one
// string. On the way it checks that each child's own index agrees with its slot.
std::string namesUnder(const GameObject& parent) {
    std::string names;
    for (size_t i = 0; i < parent.childCount(); ++i) {
        const GameObject& child = *parent.child(i);
        names += child.name();
        EXPECT_EQ(child.siblingIndex(), static_cast<int>(i)) << child.name();
    }
    return names;
}

// Objects remember where they were put among their siblings; after reorders that make those places wrong, every
// move must still take out the right object and keep the others' order.
TEST(SiblingOrderTest, MovesTakeOutTheRightObjectAfterReorders) {
    Engine engine;
    Scene& scene = engine.scenes().activeScene();
    GameObject& from = scene.createObject("from");
    GameObject& to = scene.createObject("to");
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) from.createChild(name);
    // Finds an object under whichever parent holds it now, since the steps move objects between
    // the two.
    const auto named = [&](const char* name) {
        GameObject* found = from.findChild(name);
        return found ? found : to.findChild(name);
    };
    struct Step {
        const char* action;
        std::function<void()> apply;
        std::string from, to;
    };
    const Step steps[] = {
        {"b first", [&] { named("b")->setAsFirstSibling(); }, "bacdef", ""},
        {"a away", [&] { named("a")->setParent(&to); }, "bcdef", "a"},
        {"e second", [&] { named("e")->setSiblingIndex(1); }, "becdf", "a"},
        {"d away", [&] { named("d")->setParent(&to); }, "becf", "ad"},
        {"f to the scene's roots and back",
         [&] {
             GameObject* f = named("f");
             // While f is a root, named can't find it, hence the pointer taken first.
             f->setParent(nullptr);
             f->setParent(&from);
         },
         "becf", "ad"},
        {"a back", [&] { named("a")->setParent(&from); }, "becfa", "d"},
        {"c last", [&] { named("c")->setAsLastSibling(); }, "befac", "d"},
        {"b away", [&] { named("b")->setParent(&to); }, "efac", "db"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.action);
        step.apply();
        EXPECT_EQ(namesUnder(from), step.from);
        EXPECT_EQ(namesUnder(to), step.to);
    }
    // The visit of f to the scene's roots must leave these two in their old places.
    EXPECT_EQ(from.siblingIndex(), 0);
    EXPECT_EQ(to.siblingIndex(), 1);
}

}  // namespace
}  // namespace gb
