#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Sprite.h"

namespace gb {

// Named sprites of one atlas resource ("Atals/Heros").
class SpriteAtlas {
public:
    void add(Sprite sprite) {
        std::string key = sprite.name;
        mSprites[key] = std::make_shared<const Sprite>(std::move(sprite));
    }
    // Null when the atlas has no sprite of that name.
    const Sprite* sprite(std::string_view name) const {
        auto it = mSprites.find(name);
        return it == mSprites.end() ? nullptr : it->second.get();
    }
    size_t size() const { return mSprites.size(); }
    template <class F>
    void forEach(F&& visit) const {
        for (const auto& [name, sprite] : mSprites) visit(*sprite);
    }

private:
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> mSprites;
};

}  // namespace gb
