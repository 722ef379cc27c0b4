/*
 * Registers, under the names the battle strip spawns by, factories that build its UI objects: the
 * war car, bullets, enemies, missile and effects. Each factory makes a root with uiRoot, dresses
 * it through the small helpers below and hands ownership of the finished tree to its caller. Where
 * a component needs its child widgets, the factory stores pointers to them in its fields. The
 * factories keep a reference to the Resources they were registered with, so it has to outlive
 * them. attachSpawners works on the scene instead and needs a current engine.
 */
#include "merge/BattleStripTemplates.h"

#include <memory>
#include <string>

#include "core/CarArt.h"
#include "core/UserInfo.h"
#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Physics2D.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "merge/Door.h"
#include "merge/TafangAIBorn.h"
#include "merge/TafangAICar.h"
#include "merge/TafangBullet.h"
#include "merge/TafangEffect.h"
#include "merge/TafangMissile.h"
#include "merge/TafangMyCar.h"

namespace gb {
namespace {

using Ui = GameObject::Kind;

// The art folders of the battle strip: the enemy cars, the tanker and the missile; the explosions and the spark;
// the war cars' bullets.
constexpr const char* kEnemyAtlas = "Atals/TafangEnemies";
constexpr const char* kEffectAtlas = "Atals/TafangEffects";
constexpr const char* kBulletAtlas = "Atals/TafangBullets";  // one a car id

std::unique_ptr<GameObject> uiRoot(std::string name, Vec2 size) {
    auto root = std::make_unique<GameObject>(std::move(name), Ui::Ui);
    root->rectTransform()->setSize(size);
    return root;
}

GameObject& uiChild(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    GameObject& child = parent.createChild(std::move(name), Ui::Ui);
    child.rectTransform()->setAnchoredPosition(position);
    child.rectTransform()->setSize(size);
    return child;
}

// Pictures let touches through unless the caller asks otherwise, which only the enemy body does. A
// null sprite is passed for plain areas that the caller then colours, such as the ice and the
// health bar.
Image& picture(GameObject& object, const Sprite* sprite, bool raycastTarget = false) {
    auto& image = object.addComponent<Image>();
    image.setSprite(sprite);
    image.setRaycastTarget(raycastTarget);
    return image;
}

Text& label(GameObject& object, float fontSize, Color color) {
    auto& text = object.addComponent<Text>();
    text.setFontSize(fontSize);
    text.setColor(color);
    text.setBold(true);
    text.setWrap(false);
    text.setRaycastTarget(false);
    return text;
}

// Used for the bullets, the missile and the oil blast; the enemy body takes a plain BoxCollider2D
// instead.
BoxCollider2D& trigger(GameObject& object) {
    auto& collider = object.addComponent<BoxCollider2D>();
    collider.setIsTrigger(true);
    return collider;
}

void registerWarCar(Resources& resources) {
    resources.registerTemplate("TafangMyCar", [&resources] {
        auto root = uiRoot("TafangMyCar", {150, 150});
        picture(*root, resources.sprite("Atals/Heros", "1"));
        auto& car = root->addComponent<TafangMyCar>();
        GameObject& glow = uiChild(*root, "BoostGlow", {0, -105}, {96, 120});
        picture(glow, resources.sprite(kEffectAtlas, "boostGlow"));
        // The glow is built hidden and reached through boostGlow, so a fresh car shows none until
        // that object is activated.
        glow.setActive(false);
        car.boostGlow = &glow;
        // The car is 150 high, so its half height is 75 and this point lies 5 beyond the front
        // edge.
        car.bulletPos = uiChild(*root, "bulletPos", {0, 80}, {10, 10}).rectTransform();
        GameObject& lv = uiChild(*root, "lv", {0, -62}, {80, 36});
        car.lvText = &label(lv, 28, Color::white());
        return root;
    });
}

// Bullets grow and wear the colour of the car id; the lower half fires the light shot, the upper the heavy one.
void registerBullets(Resources& resources) {
    // Each factory captures its id by value; a reference to the loop variable would dangle once
    // the loop has ended.
    for (int id = 1; id <= CarArt::kCarCount; ++id) {
        resources.registerTemplate(TafangMyCar::BulletPath(id), [&resources, id] {
            const float grow = static_cast<float>(id);
            // Id 1 gives a bullet of 11 by 28, id 20 one of 30 by 66.
            auto root = uiRoot("bullet" + std::to_string(id), {10 + grow, 26 + 2 * grow});
            root->setLayer(TafangBullet::kLayer);
            picture(*root, resources.sprite(kBulletAtlas, std::to_string(id)));
            trigger(*root);
            auto& bullet = root->addComponent<TafangBullet>();
            bullet.carID = id;
            bullet.shootClip = resources.audioClip(id <= 10 ? "Sounds/bulletSound" : "Sounds/shootSound");
            return root;
        });
    }
}

// The name serves as template name, object name and sprite name at once, so the art must be called
// the same as the enemy. The factory copies it, because the string made for the call in
// registerAll is gone when the call returns.
void registerEnemy(Resources& resources, const std::string& name) {
    resources.registerTemplate(name, [&resources, name] {
        const Sprite* sprite = resources.sprite(kEnemyAtlas, name);
        // Without a sprite the car falls back to 140 by 160, and the ice and the health bar follow
        // that size too.
        const Vec2 size = sprite ? sprite->size : Vec2{140, 160};
        auto root = uiRoot(name, size);
        picture(*root, sprite, true);
        root->addComponent<BoxCollider2D>();
        auto& car = root->addComponent<TafangAICar>();

        GameObject& ice = uiChild(*root, "ice", {0, 0}, size);
        picture(ice, nullptr).setColor(Color::hex(0x80D8FF, 0.55f));
        ice.setActive(false);
        car.iceImage = &ice;

        // Health under the car, on the side it drives to: clear of the controls under the top bar as it enters.
        const float barY = -(size.y / 2 + 14);
        // For a car 160 high barY is -94: the bar spans -87 to -101, 7 below the car's edge at
        // -80. The number is centred at -120 and its box starts at -104, just clear of the bar.
        GameObject& bar = uiChild(*root, "bloodBar", {0, barY}, {size.x, 14});
        picture(bar, nullptr).setColor(Color::hex(0x263238));
        GameObject& fill = uiChild(bar, "blood", {0, 0}, {size.x, 14});
        Image& fillImage = picture(fill, nullptr);
        fillImage.setColor(Color::hex(0x66BB6A));
        // With a horizontal fill the health can drop through the fill amount while the rectangle
        // keeps the full width of the car.
        fillImage.setFillMethod(FillMethod::Horizontal);
        car.bloodImage = &fillImage;
        GameObject& text = uiChild(*root, "bloodStr", {0, barY - 26}, {size.x + 60, 32});
        car.bloodStr = &label(text, 24, Color::white());
        return root;
    });
}

void registerMissile(Resources& resources) {
    resources.registerTemplate("TafangMissile", [&resources] {
        const Sprite* sprite = resources.sprite(kEnemyAtlas, "TafangMissile");
        auto root = uiRoot("TafangMissile", sprite ? sprite->size : Vec2{40, 110});
        // The layer is what tells a missile from other trigger objects in collision settings, as
        // it does for bullets.
        root->setLayer(TafangMissile::kLayer);
        picture(*root, sprite);
        trigger(*root);
        root->addComponent<TafangMissile>();
        return root;
    });
}

// Returns the component so that a caller can add what only some effects need, such as the merge
// burst's frames or the hit effect's drift.
TafangEffect& effect(GameObject& root, float duration, float startScale, float endScale) {
    auto& e = root.addComponent<TafangEffect>();
    e.duration = duration;
    e.startScale = startScale;
    e.endScale = endScale;
    return e;
}

void registerEffects(Resources& resources) {
    resources.registerTemplate("Effects/TafangBlast", [&resources] {
        auto root = uiRoot("TafangBlast", {200, 200});
        picture(*root, resources.sprite(kEffectAtlas, "blast"));
        effect(*root, 0.5f, 0.3f, 1.4f);
        return root;
    });
    resources.registerTemplate("Effects/TafangBlast_Oil", [&resources] {
        auto root = uiRoot("TafangBlast_Oil", {260, 260});
        // The layer and the trigger collider let the oil blast take part in contacts; the plain
        // blast above has neither and is only a picture.
        root->setLayer(TafangAICar::kOilBlastLayer);
        picture(*root, resources.sprite(kEffectAtlas, "oilBlast"));
        trigger(*root);
        effect(*root, 0.8f, 0.4f, 1.6f);
        return root;
    });
    resources.registerTemplate(Door::kMergeBurstPath, [&resources] {
        auto root = uiRoot("TafangMergeBurst", {320, 320});
        // The root starts on frame 1, the same picture as the first entry of the frame list filled
        // below.
        picture(*root, resources.sprite(kEffectAtlas, "mergeBurst1"));
        TafangEffect& burst = effect(*root, 0.5f, 0.8f, 1.4f);
        for (int frame = 1; frame <= Door::kMergeBurstFrames; ++frame)
            burst.frames.push_back(resources.sprite(kEffectAtlas, "mergeBurst" + std::to_string(frame)));
        return root;
    });
    // This coin has no TafangEffect, so nothing in the template moves or ends it; that is left to
    // the code that spawns it.
    resources.registerTemplate(TafangAICar::kCoinFlyPath, [&resources] {
        auto root = uiRoot("TafangCoinFly", {44, 44});
        picture(*root, resources.sprite("Atals/Money", "Coin"));
        return root;
    });
    resources.registerTemplate(TafangAICar::kCoinBurstPath, [&resources] {
        auto root = uiRoot("TafangCoinBurst", {150, 150});
        picture(*root, resources.sprite("Atals/Money", "CoinBurst"));
        effect(*root, 0.45f, 0.4f, 1.3f);
        return root;
    });
    resources.registerTemplate("AttackedEft", [&resources] {
        auto root = uiRoot("AttackedEft", {80, 80});
        picture(*root, resources.sprite(kEffectAtlas, "spark"));
        // Once the root is turned by 90 degrees, the child's offset of 56 along x points up.
        GameObject& crit = uiChild(*root, "critText", {56, 0}, {240, 72});
        crit.transform().setLocalRotation(
            -90);  // upright under the effect's quarter turn, which puts it above the spark
        label(crit, TafangAICar::kHitNumberSize, TafangAICar::kHitNumber);
        effect(*root, 0.7f, 0.6f, 1.2f).drift = {0, 90};
        return root;
    });
}

}  // namespace

void BattleStripTemplates::registerAll(Resources& resources) {
    registerWarCar(resources);
    registerBullets(resources);
    for (const char* name : {"AI1", "AI2", "AI3", "Tafang_Oil"}) registerEnemy(resources, name);
    registerMissile(resources);
    registerEffects(resources);
}

void BattleStripTemplates::attachSpawners(GameObject& aiBornsParent) {
    // Children that already have a spawner are passed over, so calling this again adds no second
    // one.
    for (const auto& child : aiBornsParent.children())
        if (!child->getComponent<TafangAIBorn>()) child->addComponent<TafangAIBorn>();
    // The setting goes to the engine that is current during this call, so another engine needs a
    // call of its own.
    Engine::current().physics().setLayerCollision(TafangBullet::kLayer, TafangBullet::kLayer, false);
}

}  // namespace gb
