/*
 * Turns constant tables of cars, bosses and bullet patterns into factories registered under path
 * names. Each factory builds a fresh object tree and hands it over as a unique_ptr. Cars, bosses,
 * obstacles, falling missiles and boss bullets start from one shared body with a sprite and a
 * trigger box, then add their own components. The table factories hold references to their rows,
 * which works because the tables live as long as the program.
 */
#include "road/RoadEnemyTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "road/AICar.h"
#include "road/BossBulletManager.h"
#include "road/BulletMove.h"
#include "road/HeroManager.h"
#include "road/Missile.h"
#include "road/MissileEnemy.h"
#include "road/MissileTip.h"
#include "road/OilCar.h"
#include "road/RoadEnemyArt.h"
#include "road/ShotPattern.h"

namespace gb {

namespace {

// Also places the health bar and the muzzle: 3.2 / 2 + 0.4 puts the bar 2.0 above the centre, and
// -3.2 / 2 puts the muzzle 1.6 below it.
constexpr Vec2 kCarSize{2, 3.2f};
constexpr int kBossBulletPower = 25;
constexpr float kBossBulletSpeed = 12;

// The name serves as template suffix, object name and sprite name at once, so it must match a
// picture in the atlas.
struct CarStats {
    const char* name;
    AITYPE type;
    int maxBlood;
    bool isShoot;
    float createShootTime;
};

const std::vector<CarStats> kCars = {
    {"AI1", AITYPE::ENEMY, 100, false, 1},     {"AI2", AITYPE::ENEMY, 150, true, 1.5f},
    {"AI3", AITYPE::OIL, 80, false, 1},        {"AI4", AITYPE::ENEMY, 250, true, 1.2f},
    {"AI5", AITYPE::VERYMONEY, 200, false, 1}, {"AI6", AITYPE::BLOOD, 150, false, 1},
    {"AI7", AITYPE::GASOLINE, 300, false, 1},  {"AI8", AITYPE::DIAMOND, 200, false, 1},
    {"AI9", AITYPE::ENEMY, 400, true, 0.8f},
};

// The name is the key by which a boss row picks a pattern, so renaming one means changing both
// tables.
struct PatternStats {
    const char* name;
    int count;
    float spread;
    float turn;
};

const std::vector<PatternStats> kPatterns = {
    {"Fan3", 3, 40, 0}, {"Fan5", 5, 80, 0}, {"Ring12", 12, 330, 0}, {"Spiral6", 6, 150, 17}, {"Aimed1", 1, 0, 0},
};

// Name and art are separate here, unlike in a car row, because twelve bosses share two pictures.
struct BossStats {
    const char* name;
    const char* art;
    int maxBlood;
    // Names from kPatterns, without the folder; registration adds the folder to the pattern's
    // path.
    std::vector<std::string> patterns;
};

// Filled during static initialisation like the other tables, so templates must not be registered
// from another file's static initialiser.
const std::vector<BossStats> kBosses = {
    {"MiniBoss1", "MiniBoss", 3000, {"Fan3"}},
    {"MiniBoss2", "MiniBoss", 4000, {"Fan3", "Aimed1"}},
    {"MiniBoss3", "MiniBoss", 5000, {"Fan5"}},
    {"MiniBoss4", "MiniBoss", 6000, {"Fan5", "Aimed1"}},
    {"MiniBoss5", "MiniBoss", 7000, {"Spiral6"}},
    {"MiniBoss6", "MiniBoss", 8000, {"Spiral6", "Fan5"}},
    {"Boss1", "Boss", 8000, {"Fan5", "Ring12"}},
    {"Boss2", "Boss", 10000, {"Ring12", "Fan3"}},
    {"Boss3", "Boss", 12000, {"Spiral6", "Ring12"}},
    {"Boss4", "Boss", 14000, {"Fan5", "Spiral6", "Aimed1"}},
    {"Boss5", "Boss", 16000, {"Ring12", "Spiral6", "Fan5"}},
    {"Boss6", "Boss", 20000, {"Ring12", "Spiral6", "Fan5", "Aimed1"}},
};

std::unique_ptr<GameObject> body(const std::string& name, const std::string& art, Vec2 size, int layer) {
    auto object = std::make_unique<GameObject>(name, GameObject::Kind::World);
    object->setLayer(layer);
    auto& renderer = object->addComponent<SpriteRenderer>();
    renderer.setSprite(RoadEnemyArt::sprite(art));
    renderer.setSize(size);
    // The base drawing order: health bars use 6 and 7 to lie over the body, and boss bullets and
    // falling missiles raise their own to 8 and 9.
    renderer.setSortingOrder(5);
    auto& box = object->addComponent<BoxCollider2D>();
    box.setIsTrigger(true);
    box.setSize(size * 0.9f);
    return object;
}

// The health bar above a car, hidden until the first damage; its fill is scaled in x.
void bloodBar(GameObject& car, AICar& enemy, float width, float y) {
    GameObject& bar = car.createChild("Blood");
    bar.transform().setLocalPosition({0, y});
    auto& back = bar.addComponent<SpriteRenderer>();
    back.setSprite(RoadEnemyArt::sprite("BloodBack"));
    back.setSize({width, 0.25f});
    back.setSortingOrder(6);
    GameObject& fill = bar.createChild("Lan");
    auto& front = fill.addComponent<SpriteRenderer>();
    front.setSprite(RoadEnemyArt::sprite("BloodFill"));
    front.setSize({width, 0.25f});
    front.setSortingOrder(7);
    bar.setActive(false);
    // The car gets the whole bar for showing it, but only the fill's transform for scaling, so the
    // back keeps its full width as health drops.
    enemy.bloodManager = &bar;
    enemy.lan = &fill.transform();
}

// An empty child that marks the shooting position; a negative y puts it below the centre, at the
// nose of a car that faces down.
void muzzle(GameObject& car, AICar& enemy, float y) {
    GameObject& shootPos = car.createChild("ShootPos");
    shootPos.transform().setLocalPosition({0, y});
    enemy.shootPos = &shootPos.transform();
}

// AI2, for example, gets 150 health, createShootTime 1.5 and a muzzle. AI1 does not shoot, so it
// gets no muzzle and its shootPos is not set here.
std::unique_ptr<GameObject> enemyCar(const CarStats& stats) {
    auto car = body(stats.name, stats.name, kCarSize, AICar::kCarLayer);
    auto& enemy = car->addComponent<AICar>();
    enemy.curEnemyType = stats.type;
    enemy.maxBlood = stats.maxBlood;
    enemy.isShoot = stats.isShoot;
    enemy.createShootTime = stats.createShootTime;
    bloodBar(*car, enemy, kCarSize.x, kCarSize.y / 2 + 0.4f);
    if (stats.isShoot) muzzle(*car, enemy, -kCarSize.y / 2);
    return car;
}

// A boss is an AICar as well, but isShoot, createShootTime and shootPos are not set here; its
// shots are configured through the pattern list of BossBulletManager.
std::unique_ptr<GameObject> bossCar(const BossStats& stats) {
    auto boss = body(stats.name, stats.art, {8, 6.4f}, AICar::kCarLayer);
    auto& enemy = boss->addComponent<AICar>();
    enemy.curEnemyType = AITYPE::BOSS;
    enemy.maxBlood = stats.maxBlood;
    bloodBar(*boss, enemy, 7, -3.8f);  // below the boss, clear of the display's health bar
    auto& bullets = boss->addComponent<BossBulletManager>();
    bullets.bulletTypeList = stats.patterns;
    return boss;
}

// The carrier itself has neither sprite nor collider; its one picture is the warning on the child
// Tip, which starts inactive.
std::unique_ptr<GameObject> missileCarrier() {
    auto carrier = std::make_unique<GameObject>("Missile", GameObject::Kind::World);
    GameObject& tip = carrier->createChild("Tip");
    auto& warning = tip.addComponent<SpriteRenderer>();
    warning.setSprite(RoadEnemyArt::sprite("Warning"));
    warning.setSize({2, 1.75f});
    warning.setSortingOrder(8);
    tip.addComponent<MissileTip>();
    tip.setActive(false);
    carrier->addComponent<MissileEnemy>();
    return carrier;
}

// The falling missile, lethal like an enemy car.
std::unique_ptr<GameObject> fallingMissile() {
    auto missile = body("MissileFall", "Missile", {2, 2}, HeroManager::kLethalLayer);
    // The lookup needs no null check because body has just added the renderer.
    missile->getComponent<SpriteRenderer>()->setSortingOrder(9);
    missile->addComponent<Missile>();
    return missile;
}

// A boss pattern's bullet: an enemy bullet flying along its own up direction.
std::unique_ptr<GameObject> bossBullet() {
    auto bullet = body("Bullet", "BossBullet", {0.8f, 0.8f}, HeroManager::kBulletLayer);
    bullet->getComponent<SpriteRenderer>()->setSortingOrder(8);
    auto& move = bullet->addComponent<BulletMove>();
    move.setPower(kBossBulletPower);
    move.setSpeed(kBossBulletSpeed);
    return bullet;
}

// An object without a picture that only carries the row's numbers; Fan5 becomes count 5, spread 80
// and turn 0.
std::unique_ptr<GameObject> pattern(const PatternStats& stats) {
    auto object = std::make_unique<GameObject>(stats.name, GameObject::Kind::World);
    auto& shots = object->addComponent<ShotPattern>();
    shots.count = stats.count;
    shots.spread = stats.spread;
    shots.turn = stats.turn;
    return object;
}

// Built without body because its trigger is a circle. Radius 3 is half of the 6 x 6 picture, so
// the blast reaches exactly to the picture's sides.
std::unique_ptr<GameObject> oilExplosion() {
    auto blast = std::make_unique<GameObject>("OilExplosion", GameObject::Kind::World);
    auto& renderer = blast->addComponent<SpriteRenderer>();
    renderer.setSprite(RoadEnemyArt::sprite("OilBlast"));
    renderer.setSize({6, 6});
    renderer.setSortingOrder(9);
    auto& circle = blast->addComponent<CircleCollider2D>();
    circle.setIsTrigger(true);
    circle.setRadius(3);
    blast->addComponent<OilCar>();
    return blast;
}

}  // namespace

void RoadEnemyTemplates::registerTemplates(Resources& resources) {
    // stats refers to the table row itself, not to a copy, so the captured reference stays valid
    // after the loop.
    for (const CarStats& stats : kCars)
        resources.registerTemplate(std::string("AICars/") + stats.name, [&stats] { return enemyCar(stats); });
    resources.registerTemplate("AICars/Missile", missileCarrier);
    // The name is captured by value because the loop variable is gone when the factory runs, while
    // the literal it points to remains.
    for (const char* name : {"Obstacle", "Obstacle 1"})
        resources.registerTemplate(std::string("AICars/") + name, [name] {
            return body(name, name, {3, 1.2f}, HeroManager::kLethalLayer2);
        });
    for (const BossStats& stats : kBosses)
        resources.registerTemplate(std::string("Boss/") + stats.name, [&stats] { return bossCar(stats); });
    for (const PatternStats& stats : kPatterns)
        resources.registerTemplate(BossBulletManager::kPatternFolder + std::string(stats.name),
                                   [&stats] { return pattern(stats); });
    resources.registerTemplate("OilExplosion", oilExplosion);
    // The carrier has the path "AICars/Missile"; the missile that falls is registered apart, under
    // the constant that MissileEnemy declares.
    resources.registerTemplate(MissileEnemy::kMissileTemplate, fallingMissile);
    resources.registerTemplate(ShotPattern::kBulletTemplate, bossBullet);
}

}  // namespace gb
