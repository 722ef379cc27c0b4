/*
 * Serves text files from the root folder and objects, atlases and audio clips from registered
 * builders. Text is read and templates are built anew on each request, while atlases and clips are
 * made on first use and kept under their path. An atlas can also come from an art folder below the
 * root. Failed lookups are logged and give an empty result, and since they are not remembered, a
 * later registration can still succeed.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/ArtAtlas.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace gb {

Resources::Resources(std::filesystem::path root, SceneManager& scenes) : mRoot(std::move(root)), mScenes(scenes) {}

const std::filesystem::path& Resources::defaultRoot() {
    static const std::filesystem::path root = GB_RESOURCE_DIR;
    return root;
}

std::optional<std::filesystem::path> Resources::locate(std::string_view path) const {
    // An absolute path would replace the root when joined to it, and ".." could climb out of it.
    // The check looks for the two dots anywhere, so a name like "a..b" is refused as well.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
    // The path as given wins over the same path with .json, and that over .txt.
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
    // A file that did not open ends here, failed without reaching its end. An empty file sets the
    // failure on content, not on in, and so returns an empty string.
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
        // Exceptions derived from std::exception become a logged null; others pass through to the
        // caller.
        return it->second();
    } catch (const std::exception& e) {
        Log::error("Resources: template '" + std::string(path) + "' failed to build: " + e.what());
        return nullptr;
    }
}

GameObject* Resources::instantiate(std::string_view path, GameObject* parent, bool worldPositionStays) const {
    auto object = build(path);
    if (!object) return nullptr;
    // The object joins its parent's scene; without a parent, or with one outside any scene, it
    // joins the active scene.
    Scene& scene = parent && parent->scene() ? *parent->scene() : mScenes.activeScene();
    // The scene takes ownership, so the returned pointer must not be deleted by the caller.
    return &scene.adopt(std::move(object), parent, worldPositionStays);
}

void Resources::registerAtlas(std::string path, AtlasBuilder builder) {
    // Erased before path is moved from. Dropping the kept atlas lets the new builder take effect,
    // and it ends the life of pointers atlas() returned for this path.
    mAtlases.erase(path);
    mAtlasBuilders[std::move(path)] = std::move(builder);
}

const SpriteAtlas* Resources::atlas(std::string_view path) const {
    if (auto it = mAtlases.find(path); it != mAtlases.end()) return it->second.get();
    std::unique_ptr<SpriteAtlas> built;
    // A registered builder wins over an art folder of the same path.
    if (auto builder = mAtlasBuilders.find(path); builder != mAtlasBuilders.end()) {
        built = std::make_unique<SpriteAtlas>(builder->second());
    } else if (const std::filesystem::path folder = mRoot / std::string(path);
               !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos &&
               ArtAtlas::exists(folder)) {
        built = std::make_unique<SpriteAtlas>(ArtAtlas::load(folder));
        // Remembered so that sprite() can tell an atlas loaded from a folder from one made by a
        // builder.
        mArtFolders.emplace(std::string(path), folder);
    } else {
        Log::error("Resources: no sprite atlas '" + std::string(path) + "'");
        return nullptr;
    }
    // Taken before the move empties built. The map holds the atlas by pointer, so its address
    // stays the same as the map grows.
    const SpriteAtlas* result = built.get();
    mAtlases.emplace(std::string(path), std::move(built));
    return result;
}

const Sprite* Resources::sprite(std::string_view atlasPath, std::string_view name) const {
    const SpriteAtlas* a = atlas(atlasPath);
    if (!a) return nullptr;
    if (const Sprite* s = a->sprite(name)) return s;
    auto folder = mArtFolders.find(atlasPath);
    if (folder == mArtFolders.end()) {
        Log::error("Resources: atlas '" + std::string(atlasPath) + "' has no sprite '" + std::string(name) + "'");
        return nullptr;
    }
    Log::error("Resources: missing art file '" + std::string(atlasPath) + "/" + std::string(name) +
               ".svg', a stand-in is drawn");
    // The find cannot miss, because atlas() above has just returned this entry. The substitute
    // sprite is added to the kept atlas, so the next request for that name is met by the first
    // lookup.
    SpriteAtlas& art = *mAtlases.find(atlasPath)->second;
    art.add(ArtAtlas::sprite(folder->second, name));
    return art.sprite(name);
}

std::vector<std::string> Resources::artAtlasPaths() const {
    std::vector<std::string> paths;
    std::error_code ec;
    // An error while walking ends the loop with the paths found so far; a missing root gives an
    // empty list.
    for (auto it = std::filesystem::recursive_directory_iterator(mRoot, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec) && ArtAtlas::exists(it->path()))
            paths.push_back(std::filesystem::relative(it->path(), mRoot).generic_string());
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Resources::registerAudioClip(std::string path, ClipBuilder builder) {
    // Callers share ownership of a clip, so one still in use outlives its removal here; the next
    // request builds from the new builder.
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
