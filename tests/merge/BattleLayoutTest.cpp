#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "BattleFixture.h"
#include "engine/Rect.h"
#include "merge/TafangAIBorn.h"

namespace gb {
namespace {

using test::BattleFixture;

// The top bar and the controls and badges laid under it; the boost and coin badges show while those run.
constexpr const char* kTopControls[] = {
    "Canvas/AlwaysTop/TafangTopUI/Bar", "Canvas/Ranking",   "Canvas/GameSpeed", "Canvas/ContinueCoin",
    "Canvas/ContinueCoinTime",          "Canvas/SpeedText",
};
// The parts of an enemy that must never run under them.
constexpr const char* kHealthParts[] = {"bloodBar", "bloodStr"};
// Every lane's spawner places its first enemy within 10 s; each is then watched for at least 10 s as it enters.
constexpr int kSampledFrames = 60 * 20;

Rect worldRect(const GameObject& object) {
    const std::array<Vec2, 4> c = object.rectTransform()->worldCorners();
    return Rect::fromMinMax({std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)},
                            {std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)});
}

class BattleLayoutTest : public BattleFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The first health bar or text of a live enemy that overlaps a shown top control, described.
    std::optional<std::string> firstOverlap() {
        for (TafangAICar* enemy : liveEnemies()) {
            for (const char* part : kHealthParts) {
                const GameObject* health = enemy->gameObject().findChild(part);
                if (!health) return enemy->gameObject().name() + " has no " + part;
                for (const char* path : kTopControls) {
                    const GameObject* control = engine->scenes().find(path);
                    if (!control || !control->activeInHierarchy()) continue;
                    if (worldRect(*health).overlaps(worldRect(*control)))
                        return enemy->gameObject().name() + "/" + part + " at y " +
                               std::to_string(enemy->transform().position().y) + " overlaps " + path;
                }
            }
        }
        return std::nullopt;
    }
};

// Enemies entering on every lane, with the boost and coin badges shown: no health bar or text runs under the top
// bar or any control under it, whatever the language's labels.
TEST_P(BattleLayoutTest, EnemyHealthStaysBelowEveryTopControl) {
    store().setString(UserInfo::LANGUAGE, GetParam());
    load();
    manager().setIsSpeed(true);
    manager().setIsContinueCoin(true);
    for (const char* path : kTopControls) ASSERT_NE(engine->scenes().find(path), nullptr) << path;

    std::set<std::string> lanesEntered;
    std::optional<std::string> overlap;
    for (int frame = 0; frame < kSampledFrames && !overlap; ++frame) {
        driver->step();
        overlap = firstOverlap();
        for (TafangAIBorn* born : engine->scenes().findObjectsOfType<TafangAIBorn>())
            for (TafangAICar* enemy : liveEnemies())
                if (std::abs(enemy->transform().position().x - born->transform().position().x) < 1e-3f)
                    lanesEntered.insert(born->gameObject().name());
    }
    EXPECT_FALSE(overlap.has_value()) << overlap.value_or("");
    if (!overlap) {
        EXPECT_EQ(lanesEntered.size(), 3u) << "enemies entered on every lane";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BattleLayoutTest,
                         ::testing::Values(UserInfo::CHINESE, UserInfo::ENGLISH, UserInfo::KOREA));

}  // namespace
}  // namespace gb
