/*
 * Registers the factories that make the battle's objects: player cars, bullets, pickups, effects
 * and a few pieces of interface. registerAll ties each template name to a function; when called,
 * it builds a new object with its picture, collider and behaviour and passes ownership to the
 * caller as a unique_ptr. The functions keep a reference to the Resources they are stored in and
 * fetch sprites only when they run. Names link this code to the atlases and to whoever asks for a
 * template, so they must match exactly.
 */
#include "road/BattleTemplates.h"

#include <memory>
#include <string>

#include "core/GetConfig.h"
#include "core/GetLanguage.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "road/BattleArt.h"
#include "road/BulletMove.h"
#include "road/Explosion.h"
#include "road/FlyingCoin.h"
#include "road/GOManager.h"
#include "road/HeroImageManager.h"
#include "road/HeroManager.h"
#include "road/MatchUIManger.h"
#include "road/PropManager.h"
#include "road/RoadCarArt.h"
#include "road/RoadProps.h"
#include "road/RoadUi.h"
#include "road/Shooting.h"
#include "road/Timestrip.h"

namespace gb {
namespace {

using TextKey = GetLanguage::LanguageTextEnum;

// From back to front: bullets 8, pickups 9, car body 10, gun base 11, barrel 12, muzzle flash 13,
// effects 20. The derived orders are written as offsets, so moving a constant moves its group, and
// the groups must not run into each other.
constexpr int kCarOrder = 10;
constexpr int kBulletOrder = 8;
constexpr int kEffectOrder = 20;
constexpr float kHeroBulletSpeed = 45;
constexpr float kEnemyBulletSpeed = 14;
constexpr int kEnemyBulletPower = 20;

SpriteRenderer& picture(GameObject& object, Resources& resources, const char* atlas, const std::string& name, Vec2 size,
                        int order) {
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.setSprite(resources.sprite(atlas, name));
    renderer.setSize(size);
    renderer.setSortingOrder(order);
    return renderer;
}

GameObject& gun(GameObject& guns, Resources& resources, const char* name, UpgradeType type, Vec2 at, float scale) {
    GameObject& mount = guns.createChild(name);
    mount.transform().setLocalPosition(at);
    auto& ground =
        picture(mount, resources, Shooting::kGunsAtlas, "GunGround1", Vec2{1.1f, 1.1f} * scale, kCarOrder + 1);
    GameObject& barrel = mount.createChild("GunPos");
    barrel.transform().setLocalPosition({0, 0.5f * scale});
    picture(barrel, resources, Shooting::kGunsAtlas, "Gun001LV0", Vec2{0.6f, 1.2f} * scale, kCarOrder + 2);
    auto& shooting = mount.addComponent<Shooting>();
    shooting.setCurUpgradeType(type);
    shooting.setGunPos(&barrel);
    shooting.setGunGround(&ground);
    return mount;
}

// Model: "Image" (child 0, the tilting picture, turned 180 as the steering expects) holds "Guns" (child 0:
// "MainGun", "SubGun") and "Body", both turned back upright.
std::unique_ptr<GameObject> heroCar(Resources& resources, const std::string& name, int id) {
    auto car = std::make_unique<GameObject>(name, GameObject::Kind::World);
    GameObject& image = car->createChild("Image");
    // The half turn here and the half turns on "Guns" and "Body" add up to 360, so both show
    // upright while still following each tilt of the image.
    image.transform().setLocalRotation(180);
    // Has to be created before "Body", or it would no longer be child 0.
    GameObject& guns = image.createChild("Guns");
    guns.transform().setLocalRotation(180);
    GameObject& body = image.createChild("Body");
    body.transform().setLocalRotation(180);
    // Wraps the id onto the pictures there are: id 1 takes picture 1, and id kCarCount + 1 takes
    // picture 1 again. Ids must start at 1, since 0 would ask for a picture outside the range.
    picture(body, resources, RoadCarArt::kCarAtlas, std::to_string((id - 1) % RoadCarArt::kCarCount + 1), {3, 4.8f},
            kCarOrder);
    // Kept because HeroImageManager needs the main gun's Shooting; the sub gun is not passed on.
    GameObject& mainGun = gun(guns, resources, "MainGun", UpgradeType::MAINGUN, {0, 0.4f}, 1);
    gun(guns, resources, "SubGun", UpgradeType::SUBGUN, {0, -1.3f}, 0.7f);
    car->addComponent<HeroImageManager>().setMainGunShooting(mainGun.getComponent<Shooting>());
    return car;
}

std::unique_ptr<GameObject> bullet(Resources& resources, const std::string& name, const std::string& sprite,
                                   bool hero) {
    auto shot = std::make_unique<GameObject>(name, GameObject::Kind::World);
    // Bullets of both sides share this layer, so the layer does not tell whose shot it is; the
    // isHero flag does.
    shot->setLayer(HeroManager::kBulletLayer);
    picture(*shot, resources, BattleArt::kBattleAtlas, sprite, hero ? Vec2{0.35f, 0.9f} : Vec2{0.7f, 0.7f},
            kBulletOrder);
    auto& move = shot->addComponent<BulletMove>();
    move.setIsHero(hero);
    move.setSpeed(hero ? kHeroBulletSpeed : kEnemyBulletSpeed);
    // Only enemy bullets get their power here. A hero's bullet keeps the value BulletMove starts
    // with until other code sets it.
    if (!hero) move.setPower(kEnemyBulletPower);
    auto& box = shot->addComponent<BoxCollider2D>();
    box.setIsTrigger(true);
    // The hero's box matches its picture, while the enemy's is 0.1 smaller than its picture in
    // each direction.
    box.setSize(hero ? Vec2{0.35f, 0.9f} : Vec2{0.6f, 0.6f});
    return shot;
}

// The one name serves as template name, object name and sprite name in the props atlas.
std::unique_ptr<GameObject> pickup(Resources& resources, const char* name, PropType type) {
    auto prop = std::make_unique<GameObject>(name, GameObject::Kind::World);
    prop->setLayer(HeroManager::kPropLayer);
    picture(*prop, resources, RoadProps::kPropsAtlas, name, {1.8f, 1.8f}, kBulletOrder + 1);
    prop->addComponent<PropManager>().setCurPropType(type);
    auto& circle = prop->addComponent<CircleCollider2D>();
    circle.setIsTrigger(true);
    // Half of the 1.8 picture, so the circle just reaches its edges.
    circle.setRadius(0.9f);
    return prop;
}

std::unique_ptr<GameObject> explosion(Resources& resources) {
    auto blast = std::make_unique<GameObject>("Explosion02", GameObject::Kind::World);
    picture(*blast, resources, BattleArt::kBattleAtlas, "Explosion", {4, 4}, kEffectOrder);
    // Runs for Explosion's own default time; the coin burst below sets a shorter one.
    blast->addComponent<Explosion>();
    return blast;
}

std::unique_ptr<GameObject> timeStrip() {
    auto strip = std::make_unique<GameObject>("TimeStrip", GameObject::Kind::Ui);
    strip->rectTransform()->setSizeDelta({300, 90});
    strip->addComponent<Image>().setColor(RoadUi::kPanel);
    strip->getComponent<Image>()->setCornerRadius(30);
    strip->getComponent<Image>()->setRaycastTarget(false);
    // The icon spans -143 to -67 and the track -55 to 135, so both fit the 300 wide strip, which
    // reaches from -150 to 150. The icon has no sprite yet; Timestrip receives the image.
    Image& icon = *RoadUi::box(*strip, "Icon", {-105, 0}, {76, 76}, Color::white()).getComponent<Image>();
    icon.setRaycastTarget(false);
    GameObject& track = RoadUi::box(*strip, "Track", {40, -18}, {190, 22}, Color::hex(0x111820), 11);
    track.getComponent<Image>()->setRaycastTarget(false);
    Image& fill = *RoadUi::box(track, "Fill", {0, 0}, {190, 22}, RoadUi::kAccent, 11).getComponent<Image>();
    fill.setRaycastTarget(false);
    // Lets the bar run down sideways by its fill amount while its size stays the same.
    fill.setFillMethod(FillMethod::Horizontal);
    Text& multiplier = RoadUi::label(*strip, "Multiplier", "X2", {40, 18}, {190, 44}, 34, RoadUi::kAccent, true);
    strip->addComponent<Timestrip>().setWidgets(&icon, &multiplier, &fill);
    return strip;
}

// The countdown after the pause window; `go` is the last call ("GO" in the player's language).
std::unique_ptr<GameObject> countdown(const std::string& go) {
    auto window = std::make_unique<GameObject>("321", GameObject::Kind::Ui);
    window->rectTransform()->stretch();
    // GOManager is put on the label's own object, not on the window. The pause hook in BattleLink
    // searches for this component to learn whether a countdown is on screen. The label starts
    // empty.
    RoadUi::label(*window, "Count", "", {0, 200}, {900, 400}, 260, RoadUi::kAccent, true)
        .gameObject()
        .addComponent<GOManager>()
        .setGoCaption(go);
    return window;
}

}  // namespace

void BattleTemplates::registerAll(Resources& resources) {
    GetConfig& config = GetConfig::GetInst();
    // The car list has to be loaded before the loop, or no car would get a template. It is read
    // only when still empty.
    if (config.carsConfig().GetCount() == 0) config.GetCars();
    // Cars are registered from the list as it is now; a record added later has no template until
    // this runs again. Name and id are copied into the function because it outlives the loop.
    for (const CarConfig& car : config.carsConfig().records())
        resources.registerTemplate(HeroManager::kHeroCarsPath + car.name,
                                   [&resources, name = car.name, id = car.ID] { return heroCar(resources, name, id); });
    // Digit 3, for example, links template "bullet03" to sprite "Bullet3".
    for (int digit = 0; digit <= 4; ++digit)
        resources.registerTemplate("bullet0" + std::to_string(digit), [&resources, digit] {
            return bullet(resources, "bullet0" + std::to_string(digit), "Bullet" + std::to_string(digit), true);
        });
    resources.registerTemplate("AI_bullet02",
                               [&resources] { return bullet(resources, "AI_bullet02", "EnemyBullet", false); });
    resources.registerTemplate("Explosion02", [&resources] { return explosion(resources); });
    resources.registerTemplate(MatchUIManger::kCoinBurst, [&resources] {
        auto burst = std::make_unique<GameObject>("CoinBurst", GameObject::Kind::World);
        picture(*burst, resources, "Atals/Money", "CoinBurst", {2.4f, 2.4f}, kEffectOrder);
        // Reuses the explosion's behaviour for a burst that lasts 0.4 seconds.
        burst->addComponent<Explosion>().setDuration(0.4f);
        return burst;
    });
    resources.registerTemplate(FlyingCoin::kTemplate, [&resources] {
        // A flying coin belongs to the interface, so it is a Ui object with an Image, not a world
        // sprite. It gives up touches so that it does not block buttons on its way.
        auto coin = std::make_unique<GameObject>("FlyingCoin", GameObject::Kind::Ui);
        coin->rectTransform()->setSizeDelta({64, 64});
        Image& image = coin->addComponent<Image>();
        image.setSprite(resources.sprite(RoadProps::kPropsAtlas, "Dollar"));
        image.setRaycastTarget(false);
        coin->addComponent<FlyingCoin>();
        return coin;
    });
    // The flash is just a picture, with no component that ends it, so the code that shows it also
    // has to take it away.
    resources.registerTemplate(Shooting::kMuzzleEffect, [&resources] {
        auto flash = std::make_unique<GameObject>("bulletFire", GameObject::Kind::World);
        picture(*flash, resources, BattleArt::kBattleAtlas, "Flash", {0.7f, 0.7f}, kCarOrder + 3);
        return flash;
    });
    struct Pickup {
        const char* name;
        PropType type;
    };
    // The table ties each sprite name to its type: "Dollar" is a single DOLLAR, "moneys" is
    // DOLLARS. Each entry is captured by value, and its name points to a literal, so it stays
    // valid after the loop.
    for (Pickup p :
         {Pickup{"Dollar", PropType::DOLLAR}, Pickup{"moneys", PropType::DOLLARS}, Pickup{"Double", PropType::DOUBLE},
          Pickup{"SpeedUp", PropType::SPEEDUP}, Pickup{"Magnet", PropType::MAGNET}, Pickup{"HurtUp", PropType::HURTUP},
          Pickup{"LifeUp", PropType::LIFEUP}, Pickup{"Diamond", PropType::DIAMOND}})
        resources.registerTemplate(p.name, [&resources, p] { return pickup(resources, p.name, p.type); });
    resources.registerTemplate(RoadProps::kStripTemplate, timeStrip);
    // The caption is fetched when the window is made, not at registration, so it follows the
    // language chosen by then. The window registered next has a fixed caption.
    resources.registerTemplate(GOManager::kWindow,
                               [] { return countdown(GetLanguage::Text(TextKey::goButton, "开始")); });
    resources.registerTemplate(GOManager::kChineseWindow, [] { return countdown("开始"); });
}

}  // namespace gb
