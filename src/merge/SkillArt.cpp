/*
 * Draws the skill icons from vector shapes and groups them in two atlases. A style table gives
 * each skill id a badge colour and a symbol; atlas finds the sprite name for the id in the skill
 * registry, icon draws the rim and the badge, and addSymbol appends the symbol on top. Shape
 * coordinates are fractions of the icon, with y growing upwards. Shapes are layered in list order,
 * so they have to be appended from back to front.
 */
#include "merge/SkillArt.h"

#include <string>
#include <vector>

#include "core/DataInst.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "merge/Skill.h"

namespace gb {
namespace {

enum class Symbol { Plus, Up, Bullet, Star, Spread, Arrow, Snow, Coin, Clock, Tag, Double };

constexpr Color kInk = Color::hex(0xFFFFFF);

// Appends to the shapes already in s, so the badge must be there first. The switch has no default:
// a Symbol added without a case would leave a bare badge.
void addSymbol(Sprite& s, Symbol symbol) {
    auto& out = s.shapes;
    switch (symbol) {
        case Symbol::Plus:
            // A rect is given as left, bottom, width and height; 0.44 + 0.12 / 2 and 0.26 + 0.48 /
            // 2 are both 0.5, which centres the bar.
            out.push_back(SpriteShape::rect({0.44f, 0.26f, 0.12f, 0.48f}, kInk));
            out.push_back(SpriteShape::rect({0.26f, 0.44f, 0.48f, 0.12f}, kInk));
            break;
        case Symbol::Up:
            out.push_back(SpriteShape::polygon({{0.5f, 0.78f}, {0.26f, 0.5f}, {0.74f, 0.5f}}, kInk));
            // The shaft's top at 0.24 + 0.28 = 0.52 runs 0.02 into the head, whose base is at 0.5,
            // so no gap shows between them.
            out.push_back(SpriteShape::rect({0.42f, 0.24f, 0.16f, 0.28f}, kInk));
            break;
        case Symbol::Bullet:
            out.push_back(SpriteShape::rect({0.42f, 0.24f, 0.16f, 0.36f}, kInk));
            out.push_back(SpriteShape::ellipse({0.42f, 0.52f, 0.16f, 0.22f}, kInk));
            break;
        case Symbol::Star:
            out.push_back(SpriteShape::polygon({{0.5f, 0.8f}, {0.38f, 0.5f}, {0.62f, 0.5f}}, kInk));
            out.push_back(SpriteShape::polygon({{0.5f, 0.2f}, {0.62f, 0.5f}, {0.38f, 0.5f}}, kInk));
            out.push_back(SpriteShape::polygon({{0.2f, 0.5f}, {0.5f, 0.38f}, {0.5f, 0.62f}}, kInk));
            out.push_back(SpriteShape::polygon({{0.8f, 0.5f}, {0.5f, 0.62f}, {0.5f, 0.38f}}, kInk));
            break;
        case Symbol::Spread:
            out.push_back(SpriteShape::rect({0.26f, 0.28f, 0.1f, 0.34f}, kInk));
            out.push_back(SpriteShape::rect({0.45f, 0.38f, 0.1f, 0.34f}, kInk));
            out.push_back(SpriteShape::rect({0.64f, 0.28f, 0.1f, 0.34f}, kInk));
            break;
        case Symbol::Arrow:
            out.push_back(SpriteShape::rect({0.22f, 0.44f, 0.4f, 0.12f}, kInk));
            out.push_back(SpriteShape::polygon({{0.8f, 0.5f}, {0.6f, 0.68f}, {0.6f, 0.32f}}, kInk));
            break;
        case Symbol::Snow:
            out.push_back(SpriteShape::rect({0.46f, 0.22f, 0.08f, 0.56f}, kInk));
            out.push_back(SpriteShape::rect({0.22f, 0.46f, 0.56f, 0.08f}, kInk));
            out.push_back(SpriteShape::ellipse({0.4f, 0.4f, 0.2f, 0.2f}, kInk));
            break;
        case Symbol::Coin:
            out.push_back(SpriteShape::ellipse({0.26f, 0.26f, 0.48f, 0.48f}, Color::hex(0xFFD24A)));
            out.push_back(SpriteShape::ellipse({0.36f, 0.36f, 0.28f, 0.28f}, Color::hex(0xE0A21C)));
            break;
        case Symbol::Clock:
            out.push_back(SpriteShape::ellipse({0.24f, 0.24f, 0.52f, 0.52f}, kInk));
            // The hands are dark because the face beneath them is drawn in kInk and would swallow
            // white ones.
            out.push_back(SpriteShape::rect({0.47f, 0.48f, 0.06f, 0.22f}, Color::hex(0x263042)));
            out.push_back(SpriteShape::rect({0.48f, 0.47f, 0.18f, 0.06f}, Color::hex(0x263042)));
            break;
        case Symbol::Tag:
            out.push_back(SpriteShape::polygon(
                {{0.24f, 0.5f}, {0.44f, 0.3f}, {0.76f, 0.3f}, {0.76f, 0.7f}, {0.44f, 0.7f}}, kInk));
            break;
        case Symbol::Double:
            out.push_back(SpriteShape::rect({0.3f, 0.26f, 0.14f, 0.46f}, kInk));
            out.push_back(SpriteShape::rect({0.56f, 0.26f, 0.14f, 0.46f}, kInk));
            break;
    }
}

Sprite icon(const std::string& name, Color badge, Symbol symbol) {
    Sprite s{name, {160, 160}, {}};
    // In 160 units the rim is inset by 0.05 * 160 = 8 and the badge by 0.09 * 160 = 14.4, so 6.4
    // units of the dark rim show around the badge.
    s.shapes.push_back({SpriteShape::Kind::RoundRect, {0.05f, 0.05f, 0.9f, 0.9f}, 0.25f, {}, Color::hex(0x0E121A)});
    s.shapes.push_back({SpriteShape::Kind::RoundRect, {0.09f, 0.09f, 0.82f, 0.82f}, 0.25f, {}, badge});
    addSymbol(s, symbol);
    return s;
}

// The id is a key of the registry table that registerAtlases pairs with the style array; the same
// number means another skill in the other table.
struct IconStyle {
    int id;
    Color badge;
    Symbol symbol;
};

// Mode-wide skills 0..10.
constexpr IconStyle kAllStyles[] = {
    {0, Color::hex(0x3C6FD8), Symbol::Plus},   {1, Color::hex(0x2FA37A), Symbol::Up},
    {2, Color::hex(0x8E5BD8), Symbol::Up},     {3, Color::hex(0xC9962A), Symbol::Coin},
    {4, Color::hex(0xD8503C), Symbol::Bullet}, {5, Color::hex(0xE07A1F), Symbol::Star},
    {6, Color::hex(0xD83C8E), Symbol::Star},   {7, Color::hex(0x3C9AD8), Symbol::Clock},
    {8, Color::hex(0x5A8A3C), Symbol::Coin},   {9, Color::hex(0xB03C3C), Symbol::Tag},
    {10, Color::hex(0x1FA0B0), Symbol::Arrow},
};

// Per-car skills 1..10.
constexpr IconStyle kCarStyles[] = {
    {1, Color::hex(0x3C6FD8), Symbol::Plus},   {2, Color::hex(0x8E5BD8), Symbol::Spread},
    {3, Color::hex(0xD8503C), Symbol::Bullet}, {4, Color::hex(0xE07A1F), Symbol::Star},
    {5, Color::hex(0xD83C8E), Symbol::Star},   {6, Color::hex(0x5A6478), Symbol::Arrow},
    {7, Color::hex(0x2FA37A), Symbol::Double}, {8, Color::hex(0x3CB8E0), Symbol::Snow},
    {9, Color::hex(0xC9962A), Symbol::Plus},   {10, Color::hex(0x1FA0B0), Symbol::Arrow},
};

// N is deduced from the array. A style whose id is not in the table is skipped, and a skill
// without a style gets no sprite. Id 3 of allSkills gives the sprite "AllAddMoney" with the coin
// symbol.
template <size_t N>
SpriteAtlas atlas(const std::map<int, Skill::Entry>& table, const IconStyle (&styles)[N]) {
    SpriteAtlas built;
    for (const IconStyle& style : styles)
        if (auto entry = table.find(style.id); entry != table.end())
            built.add(icon(entry->second[0], style.badge, style.symbol));
    return built;
}

}  // namespace

// The registry is read inside the lambdas, so registering does not touch it. Each table must be
// paired with the styles written for its own ids, as a swapped pair would still build but show
// wrong pictures.
void SkillArt::registerAtlases(Resources& resources) {
    resources.registerAtlas("Atals/AllSkill", [] { return atlas(DataInst<Skill>::Inst().allSkills, kAllStyles); });
    resources.registerAtlas("Atals/CarSkill", [] { return atlas(DataInst<Skill>::Inst().carSkills, kCarStyles); });
}

}  // namespace gb
