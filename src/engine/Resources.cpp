#include "engine/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace gb {

Resources::Resources(std::filesystem::path root, SceneManager& scenes) : mRoot(std::move(root)), mScenes(scenes) {}

std::optional<std::filesystem::path> Resources::locate(std::string_view path) const {
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
    for (const char* ext : {"", ".json", ".txt"}) {
        std::filesystem::path candidate = mRoot / (std::string(path) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

bool Resources::hasText(std::string_view path) const {
    return locate(path).has_value();
}

std::optional<std::string> Resources::text(std::string_view path) const {
    auto file = locate(path);
    if (!file) {
        Log::error("Resources: no text resource '" + std::string(path) + "'");
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in && !in.eof()) {
        Log::error("Resources: cannot read '" + file->string() + "'");
        return std::nullopt;
    }
    return content.str();
}

void Resources::registerTemplate(std::string path, TemplateBuilder builder) {
    mTemplates[std::move(path)] = std::move(builder);
}

bool Resources::hasTemplate(std::string_view path) const {
    return mTemplates.find(path) != mTemplates.end();
}

std::unique_ptr<GameObject> Resources::build(std::string_view path) const {
    auto it = mTemplates.find(path);
    if (it == mTemplates.end()) {
        Log::error("Resources: no template '" + std::string(path) + "'");
        return nullptr;
    }
    try {
        return it->second();
    } catch (const std::exception& e) {
        Log::error("Resources: template '" + std::string(path) + "' failed to build: " + e.what());
        return nullptr;
    }
}

GameObject* Resources::instantiate(std::string_view path, GameObject* parent, bool worldPositionStays) const {
    auto object = build(path);
    if (!object) return nullptr;
    Scene& scene = parent && parent->scene() ? *parent->scene() : mScenes.activeScene();
    return &scene.adopt(std::move(object), parent, worldPositionStays);
}

void Resources::registerAtlas(std::string path, AtlasBuilder builder) {
    mAtlases.erase(path);
    mAtlasBuilders[std::move(path)] = std::move(builder);
}

const SpriteAtlas* Resources::atlas(std::string_view path) const {
    if (auto it = mAtlases.find(path); it != mAtlases.end()) return it->second.get();
    auto builder = mAtlasBuilders.find(path);
    if (builder == mAtlasBuilders.end()) {
        Log::error("Resources: no sprite atlas '" + std::string(path) + "'");
        return nullptr;
    }
    auto built = std::make_unique<SpriteAtlas>(builder->second());
    const SpriteAtlas* result = built.get();
    mAtlases.emplace(std::string(path), std::move(built));
    return result;
}

const Sprite* Resources::sprite(std::string_view atlasPath, std::string_view name) const {
    const SpriteAtlas* a = atlas(atlasPath);
    if (!a) return nullptr;
    const Sprite* s = a->sprite(name);
    if (!s) Log::error("Resources: atlas '" + std::string(atlasPath) + "' has no sprite '" + std::string(name) + "'");
    return s;
}

void Resources::registerAudioClip(std::string path, ClipBuilder builder) {
    mClips.erase(path);
    mClipBuilders[std::move(path)] = std::move(builder);
}

std::shared_ptr<const AudioClip> Resources::audioClip(std::string_view path) const {
    if (auto it = mClips.find(path); it != mClips.end()) return it->second;
    auto builder = mClipBuilders.find(path);
    if (builder == mClipBuilders.end()) {
        Log::error("Resources: no audio clip '" + std::string(path) + "'");
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(builder->second());
    mClips.emplace(std::string(path), clip);
    return clip;
}

}  // namespace gb
