#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsStep.h"
#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace gb {
namespace {

using test::kDt;
using Heard = std::vector<std::string>;

// Notes "<tag>+" on enter, "<tag>=" on stay and "<tag>-" on exit: the phases it overrides only.
class Listener : public Component {
public:
    Listener(Heard& heard, std::string tag) : mHeard(heard), mTag(std::move(tag)) {}

protected:
    void note(const char* sign) { mHeard.push_back(mTag + sign); }

private:
    Heard& mHeard;
    std::string mTag;
};

class HearsAll : public Listener {
public:
    using Listener::Listener;
    void onTriggerEnter2D(Collider2D&) override { note("+"); }
    void onTriggerStay2D(Collider2D&) override { note("="); }
    void onTriggerExit2D(Collider2D&) override { note("-"); }
};

// Enter and exit, no stay: its empty stay must not silence its exit.
class HearsEnds : public Listener {
public:
    using Listener::Listener;
    void onTriggerEnter2D(Collider2D&) override { note("+"); }
    void onTriggerExit2D(Collider2D&) override { note("-"); }
};

class HearsStay : public Listener {
public:
    using Listener::Listener;
    void onTriggerStay2D(Collider2D&) override { note("="); }
};

class HearsExit : public Listener {
public:
    using Listener::Listener;
    void onTriggerExit2D(Collider2D&) override { note("-"); }
};

// Adds a listener to its own object from its first stay: the new one hears the same frame's call too.
class AddsOnStay : public Component {
public:
    explicit AddsOnStay(Heard& heard) : mHeard(heard) {}
    void onTriggerStay2D(Collider2D&) override {
        if (!mAdded) gameObject().addComponent<HearsAll>(mHeard, "new");
        mAdded = true;
    }

private:
    Heard& mHeard;
    bool mAdded = false;
};

// Two triggers: "a" listens, "b" is silent. Frames step by step; the last frame's calls are returned.
class ContactListenersTest : public ::testing::Test {
public:  // the case tables build through the helpers
    void SetUp() override {
        Log::setEchoToStderr(false);
        a = &box("a", {0, 0});
        b = &box("b", {5, 0});
    }
    void TearDown() override { Log::setEchoToStderr(true); }

    GameObject& box(const char* name, Vec2 at) {
        GameObject& o = engine.scenes().activeScene().createObject(name);
        o.transform().setPosition(at);
        auto& c = o.addComponent<BoxCollider2D>();
        c.setSize({1, 1});
        c.setIsTrigger(true);
        return o;
    }
    Heard step() {
        heard.clear();
        engine.step(kDt);
        return heard;
    }
    void touch() { b->transform().setPosition({0.5f, 0}); }
    void part() { b->transform().setPosition({5, 0}); }

    Heard heard;  // before the engine: its teardown may still report contacts
    Engine engine;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(ContactListenersTest, EachComponentHearsThePhasesItOverridesWhateverTheOthersLeaveEmpty) {
    a->addComponent<HearsEnds>(heard, "ends");
    a->addComponent<HearsStay>(heard, "stay");
    a->addComponent<HearsExit>(heard, "exit");
    a->addComponent<HearsAll>(heard, "all");
    touch();
    EXPECT_EQ(step(), (Heard{"ends+", "all+"}));
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(step(), (Heard{"stay=", "all="})) << frame;
    part();
    EXPECT_EQ(step(), (Heard{"ends-", "exit-", "all-"}));
    // A second contact: the silenced phases stay silent, the heard ones are heard again.
    touch();
    EXPECT_EQ(step(), (Heard{"ends+", "all+"}));
    EXPECT_EQ(step(), (Heard{"stay=", "all="}));
}

TEST_F(ContactListenersTest, ListenersChangedWhileAContactLasts) {
    struct Case {
        const char* name;
        void (*change)(ContactListenersTest&, HearsAll& old);
        Heard stay;  // the frame after the change
        Heard exit;
    };
    const Case cases[] = {
        {"one added",
         [](ContactListenersTest& t, HearsAll&) { t.a->addComponent<HearsAll>(t.heard, "new"); },
         {"old=", "new="},
         {"old-", "new-"}},
        {"one added in place of a silent one",
         [](ContactListenersTest& t, HearsAll&) {
             t.a->addComponent<HearsExit>(t.heard, "exit");
             t.a->addComponent<HearsStay>(t.heard, "stay");
         },
         {"old=", "stay="},
         {"old-", "exit-"}},
        {"the old one removed",
         [](ContactListenersTest& t, HearsAll& old) {
             t.a->addComponent<HearsAll>(t.heard, "new");
             GameObject::destroy(&old);
         },
         {"new="},
         {"new-"}},
        {"the old one disabled", [](ContactListenersTest&, HearsAll& old) { old.setEnabled(false); }, {}, {}},
        {"the old one disabled and enabled again",
         [](ContactListenersTest&, HearsAll& old) {
             old.setEnabled(false);
             old.setEnabled(true);
         },
         {"old="},
         {"old-"}},
        {"added by a stay call",
         [](ContactListenersTest& t, HearsAll&) { t.a->addComponent<AddsOnStay>(t.heard); },
         {"old=", "new="},
         {"old-", "new-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& old = a->addComponent<HearsAll>(heard, "old");
        // A silent component on the same object, already passed by.
        a->addComponent<HearsExit>(heard, "quiet");
        touch();
        EXPECT_EQ(step(), Heard{"old+"});
        EXPECT_EQ(step(), Heard{"old="});
        c.change(*this, old);
        EXPECT_EQ(step(), c.stay);
        part();
        Heard exit = c.exit;
        exit.insert(exit.begin() + (exit.empty() || exit.front() != "old-" ? 0 : 1), "quiet-");
        EXPECT_EQ(step(), exit);
        for (auto& component : a->components())
            if (dynamic_cast<Listener*>(component.get()) || dynamic_cast<AddsOnStay*>(component.get()))
                GameObject::destroy(component.get());
        step();
    }
}

}  // namespace
}  // namespace gb
