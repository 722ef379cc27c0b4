/*
 * Measures one physics step over a crowd of moving colliders at several crowd sizes. Setup fills
 * the active scene from a fixed seed; each iteration then moves the objects through their
 * transforms and calls simulate, so the timing covers both the moves and the step.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace {

// Physics2D::simulate over n moving colliders (half boxes, half circles, half of them triggers) spread so that
// each touches about one other; every frame moves all of them along their own course.
void BM_PhysicsSimulate(benchmark::State& state) {
    gb::Log::setEchoToStderr(false);
    const int count = static_cast<int>(state.range(0));
    gb::Engine engine;
    gb::Scene& scene = engine.scenes().activeScene();
    std::mt19937 random(11);
    // The area grows with the count, which keeps the density constant: 100 colliders get a side of
    // 15, or 2.25 square units each.
    const float side = std::sqrt(static_cast<float>(count)) * 1.5f;
    std::uniform_real_distribution<float> place(0, side), heading(-1, 1);
    struct Mover {
        gb::Transform* transform;
        gb::Vec2 velocity;
    };
    std::vector<Mover> movers;
    for (int i = 0; i < count; ++i) {
        gb::GameObject& o = scene.createObject("o");
        o.transform().setPosition({place(random), place(random)});
        gb::Collider2D* collider = nullptr;
        if (i % 2)
            collider = &o.addComponent<gb::CircleCollider2D>();
        else
            collider = &o.addComponent<gb::BoxCollider2D>();
        // The remainder by 4 pairs both shapes with both kinds: 0 is a trigger box, 1 a trigger
        // circle, 2 a solid box, 3 a solid circle.
        collider->setIsTrigger(i % 4 < 2);
        movers.push_back({&o.transform(), {heading(random), heading(random)}});
    }
    gb::Physics2D& physics = engine.physics();
    const float dt = 1.0f / 60;
    for (auto _ : state) {
        for (Mover& m : movers) {
            gb::Vec2 p = m.transform->position() + m.velocity * dt;
            // The position just past the edge is still applied; the reversed velocity leads back
            // inside on the next frame.
            if (p.x < 0 || p.x > side) m.velocity.x = -m.velocity.x;
            if (p.y < 0 || p.y > side) m.velocity.y = -m.velocity.y;
            m.transform->setPosition(p);
        }
        physics.simulate(dt);
    }
    state.counters["contacts"] = static_cast<double>(physics.contactCount());
}
BENCHMARK(BM_PhysicsSimulate)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
