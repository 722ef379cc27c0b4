/*
 * Registers a scene whose builder makes a camera and a UI canvas with one component that draws the
 * whole picture in code. Three sprites are made from shapes on the first draw and reused
 * afterwards. update only adds up the time, and draw works out the gear's angle and both moving
 * fills from it, so no other animation state is kept. The commands pass through one helper in draw
 * that places them relative to the component's own transform.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Drawable.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace gb {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Sprite makeGear() {
    Sprite gear{"Gear", {400, 400}, {}};
    const Color steel = Color::hex(0xC9CED6);
    for (int i = 0; i < 10; ++i) {
        const float a = 2 * kPi * i / 10, w = 0.16f;
        // Turns a radius and an angle from the tooth's middle, in radians, into a point of the
        // unit box centred on 0.5, 0.5. For tooth 0, at(0.5, -0.08) is about (0.998, 0.46). The
        // foot spans twice the angle of the tip, which tapers the tooth.
        auto at = [&](float radius, float side) {
            return Vec2{0.5f + radius * std::cos(a + side), 0.5f + radius * std::sin(a + side)};
        };
        gear.shapes.push_back({SpriteShape::Kind::Polygon,
                               {},
                               0,
                               {at(0.36f, -w), at(0.5f, -w / 2), at(0.5f, w / 2), at(0.36f, w)},
                               steel});
    }
    // The body's radius is 0.4 and the teeth start at 0.36, so they overlap and no gap shows
    // between them.
    gear.shapes.push_back({SpriteShape::Kind::Ellipse, {0.1f, 0.1f, 0.8f, 0.8f}, 0, {}, steel});
    gear.shapes.push_back({SpriteShape::Kind::Ellipse, {0.3f, 0.3f, 0.4f, 0.4f}, 0, {}, Color::hex(0x3A4256)});
    gear.shapes.push_back({SpriteShape::Kind::RoundRect, {0.44f, 0.2f, 0.12f, 0.6f}, 0.5f, {}, Color::hex(0xE8A33D)});
    return gear;
}

Sprite makeCar() {
    Sprite car{"Car", {300, 160}, {}};
    car.shapes.push_back({SpriteShape::Kind::RoundRect, {0.05f, 0.25f, 0.9f, 0.4f}, 0.3f, {}, Color::hex(0xD64545)});
    car.shapes.push_back({SpriteShape::Kind::Polygon,
                          {},
                          0,
                          {{0.25f, 0.6f}, {0.7f, 0.6f}, {0.6f, 0.9f}, {0.35f, 0.9f}},
                          Color::hex(0x9FD3F0)});
    // The wheel's box is 0.24 by 0.42 because the sprite is wider than it is high: at 300 by 160
    // that makes 72 by 67.2, close to a circle.
    car.shapes.push_back({SpriteShape::Kind::Ellipse, {0.12f, 0.0f, 0.24f, 0.42f}, 0, {}, Color::hex(0x202020)});
    car.shapes.push_back({SpriteShape::Kind::Ellipse, {0.64f, 0.0f, 0.24f, 0.42f}, 0, {}, Color::hex(0x202020)});
    return car;
}

Sprite makeDisc() {
    return {"Disc", {100, 100}, {{SpriteShape::Kind::Ellipse, {0, 0, 1, 1}, 0, {}, Color::white()}}};
}

// Records the demo's picture in canvas units (origin at the canvas centre, y up); spins the gear and runs the
// fills with time.
class DemoBoard : public Component, public Drawable {
public:
    void update(float dt) override { mTime += dt; }

    void draw(DrawList& list) const override {
        // Static because the commands keep pointers to these sprites, which must stay valid after
        // draw returns.
        static const Sprite gear = makeGear(), car = makeCar(), disc = makeDisc();
        const Affine2 toWorld = transform().localToWorld();
        // Takes the command by value, so the caller's own one stays unchanged and can be copied
        // again, as barBack is below.
        auto add = [&](DrawCommand c, const Affine2& local = {}) {
            c.toWorld = toWorld * local;
            list.add(std::move(c));
        };
        DrawCommand panel;
        panel.rect = {-480, -880, 960, 1760};
        panel.color = Color::hex(0x2B3247);
        panel.cornerRadius = 48;
        add(panel);

        add(text("齿轮大乱斗", {-480, 620, 960, 200}, 120, Color::hex(0xFFD24A), true));
        add(text("기어 난투", {-480, 470, 960, 150}, 90, Color::hex(0x8FE3B0), false));
        add(text("Gearbrawl", {-480, 370, 960, 100}, 64, Color::white(), true));

        DrawCommand spinning;
        spinning.sprite = &gear;
        // Centred on its own origin, so that the rotation turns the gear about its middle before
        // the translation moves it up by 80.
        spinning.rect = {-220, -220, 440, 440};
        add(spinning, Affine2::trs({0, 80}, -mTime * 45, {1, 1}));

        DrawCommand ring;
        ring.sprite = &disc;
        ring.rect = {-110, -110, 220, 220};
        ring.color = Color::hex(0x4AA8FF);
        ring.fillMethod = FillMethod::Radial;
        // fmod keeps the share from 0 to just under 1, so the ring grows from 0.15 towards full in
        // four seconds and starts again. At time 0 it shows 0.15 + 0.85 * 0.5 = 0.575.
        ring.fillAmount = 0.15f + 0.85f * std::fmod(mTime / 4 + 0.5f, 1.0f);
        add(ring, Affine2::trs({-250, -360}, 0, {1, 1}));

        DrawCommand racer;
        racer.sprite = &car;
        racer.rect = {-150, -80, 300, 160};
        racer.flipX = true;
        add(racer, Affine2::trs({230, -360}, 8, {1, 1}));

        DrawCommand barBack;
        barBack.rect = {-400, -560, 800, 50};
        barBack.color = Color::hex(0x151925);
        barBack.cornerRadius = 25;
        add(barBack);
        // Copying the track keeps its rectangle and corner radius, so the bar covers it exactly.
        // Its fill starts at 0.25 + 0.75 * 0.6 = 0.7 and repeats every three seconds.
        DrawCommand bar = barBack;
        bar.color = Color::hex(0x59D36B);
        bar.fillAmount = 0.25f + 0.75f * std::fmod(mTime / 3 + 0.6f, 1.0f);
        add(bar);

        add(text("Shapes, fills and texts drawn by the SDL front end. 形状、填充和文字。도형과 글자.",
                 {-420, -840, 840, 240}, 44, Color::hex(0xC8CEDC), false, TextAlignment::UpperLeft));
    }

private:
    static DrawCommand text(const char* content, Rect rect, float size, Color color, bool bold,
                            TextAlignment alignment = TextAlignment::MiddleCenter) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Text;
        c.text = content;
        c.rect = rect;
        c.fontSize = size;
        c.color = color;
        c.bold = bold;
        c.alignment = alignment;
        c.order = 1;
        return c;
    }

    float mTime = 0;
};

void build(Scene& scene) {
    scene.createObject("Main Camera").addComponent<Camera>();
    GameObject& canvas = scene.createObject("Canvas", GameObject::Kind::Ui);
    canvas.addComponent<Canvas>();
    canvas.addComponent<DemoBoard>();
}

}  // namespace

void DemoScene::registerIn(SceneManager& scenes) {
    scenes.registerScene(kName, build);
}

}  // namespace gb
