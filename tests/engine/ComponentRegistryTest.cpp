#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace gb {
namespace {

// Notes its name on every update and focus change, then runs its action, if any.
class UpdateNoter : public Component {
public:
    UpdateNoter(std::string name, std::vector<std::string>& notes) : mName(std::move(name)), mNotes(notes) {}
    void update(float) override {
        mNotes.push_back(mName);
        if (action) action();
    }
    void onApplicationFocus(bool) override { mNotes.push_back("focus " + mName); }

    std::function<void()> action;

private:
    std::string mName;
    std::vector<std::string>& mNotes;
};

class ComponentRegistryTest : public ::testing::Test {
protected:
    // Components "a", "b", ... each on an object of its own, enabled in that order and started.
    void make(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string name(1, static_cast<char>('a' + i));
            GameObject& o = engine.scenes().activeScene().createObject(name);
            noters.push_back(&o.addComponent<UpdateNoter>(name, notes));
        }
        engine.step(0.016f);
        notes.clear();
    }
    UpdateNoter& noter(char name) { return *noters[static_cast<size_t>(name - 'a')]; }
    std::vector<std::string> frame() {
        notes.clear();
        engine.step(0.016f);
        return notes;
    }

    Engine engine;
    std::vector<std::string> notes;
    std::vector<UpdateNoter*> noters;
};

// Each frame switches some components off and some back on, then the frame's updates must come in the order the
// components were last enabled, without the disabled ones, whether or not the list was compacted meanwhile.
TEST_F(ComponentRegistryTest, UpdatesFollowEnableOrderAcrossDisablesAndReenables) {
    struct Frame {
        std::string off;
        std::string on;
        std::vector<std::string> updates;
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    const Case cases[] = {
        {"one hole, left open",
         {{"c", "", {"a", "b", "d", "e", "f", "g", "h"}},
          {"", "", {"a", "b", "d", "e", "f", "g", "h"}},
          {"", "c", {"a", "b", "d", "e", "f", "g", "h", "c"}},
          {"e", "", {"a", "b", "d", "f", "g", "h", "c"}}}},
        {"holes past a quarter, closed",
         {{"bdf", "", {"a", "c", "e", "g", "h"}},
          {"", "d", {"a", "c", "e", "g", "h", "d"}},
          {"a", "", {"c", "e", "g", "h", "d"}},
          {"h", "b", {"c", "e", "g", "d", "b"}}}},
        {"everything off, then back in a new order",
         {{"abcdefgh", "", {}}, {"", "hgf", {"h", "g", "f"}}, {"g", "ab", {"h", "f", "a", "b"}}}},
        {"off and on in one frame moves to the end",
         {{"a", "a", {"b", "c", "d", "e", "f", "g", "h", "a"}},
          {"bc", "cb", {"d", "e", "f", "g", "h", "a", "c", "b"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        noters.clear();
        make(8);
        for (size_t f = 0; f < c.frames.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f + 1));
            const Frame& frame = c.frames[f];
            for (char name : frame.off) noter(name).setEnabled(false);
            for (char name : frame.on) noter(name).setEnabled(true);
            EXPECT_EQ(this->frame(), frame.updates);
            EXPECT_EQ(engine.scenes().registry().enabledCount(), noters.size() + frame.updates.size())
                << "each object's transform counts too";
        }
        for (UpdateNoter* n : noters) GameObject::destroy(&n->gameObject());
        engine.step(0.016f);
    }
}

TEST_F(ComponentRegistryTest, ChangesMadeDuringAPassShowFromTheRightComponent) {
    make(6);
    noter('b').action = [&] {
        noter('e').setEnabled(false);
        noter('a').setEnabled(false);
        noter('a').setEnabled(true);
    };
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b", "c", "d", "f"}))
        << "one switched off later in the pass is passed by; one switched on again waits for the next pass";
    noter('b').action = nullptr;
    EXPECT_EQ(frame(), (std::vector<std::string>{"b", "c", "d", "f", "a"}));
}

// A walk started from inside the updates (focus lost while a component updates) must not close the holes the
// outer walk is still stepping over.
TEST_F(ComponentRegistryTest, AWalkInsideThePassLeavesThePassWhole) {
    make(8);
    noter('a').action = [&] {
        noter('b').setEnabled(false);
        noter('d').setEnabled(false);
    };
    noter('c').action = [&] { engine.setApplicationFocused(false); };
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "c", "focus a", "focus c", "focus e", "focus f", "focus g",
                                                 "focus h", "e", "f", "g", "h"}));
    noter('a').action = noter('c').action = nullptr;
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "c", "e", "f", "g", "h"}));
}

class Probe : public Component {};
class RadarProbe : public Probe {};
class SonarProbe : public Probe {};
class Lantern : public Component {};
struct Badge {
    virtual ~Badge() = default;
    int tag = 7;
};
class BadgedLantern : public Lantern, public Badge {};

// Look-ups by type keep what they learnt of each class, so a class first seen after a type was looked up, or seen
// again after all its components were gone, must still be found.
TEST_F(ComponentRegistryTest, LookupsByTypeFindClassesThatAppearLater) {
    Scene& scene = engine.scenes().activeScene();
    const auto sensors = [&] {
        std::string found;
        engine.scenes().registry().forEachOfType<Probe>(
            [&](Probe& s) { found += dynamic_cast<RadarProbe*>(&s) ? "r" : "s"; });
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(engine.scenes().findObjectOfType<Probe>(), nullptr);
    scene.createObject("lamp").addComponent<Lantern>();
    EXPECT_EQ(sensors(), "");
    RadarProbe& radar = scene.createObject("radar").addComponent<RadarProbe>();
    EXPECT_EQ(engine.scenes().findObjectOfType<Probe>(), &radar);
    GameObject& sonar = scene.createObject("sonar");
    sonar.addComponent<SonarProbe>();
    sonar.addComponent<SonarProbe>();
    EXPECT_EQ(sensors(), "rss");
    GameObject::destroy(&sonar);
    GameObject::destroy(&radar.gameObject());
    engine.step(0.016f);
    EXPECT_EQ(sensors(), "");
    scene.createObject("sonar again").addComponent<SonarProbe>();
    EXPECT_EQ(sensors(), "s");

    int tags = 0;
    engine.scenes().registry().forEachOfType<Badge>([&](Badge& t) { tags += t.tag; });
    EXPECT_EQ(tags, 0);
    BadgedLantern& lamp = scene.createObject("tagged").addComponent<BadgedLantern>();
    engine.scenes().registry().forEachOfType<Badge>([&](Badge& t) { tags += t.tag; });
    EXPECT_EQ(tags, 7) << "a mixed-in type is reached at its own place in the component";
    Badge* badge = nullptr;
    engine.scenes().registry().forEachOfType<Badge>([&](Badge& b) { badge = &b; });
    EXPECT_EQ(badge, static_cast<Badge*>(&lamp));
    EXPECT_EQ(engine.scenes().findObjectOfType<Lantern>()->gameObject().name(), "lamp");
}

}  // namespace
}  // namespace gb
