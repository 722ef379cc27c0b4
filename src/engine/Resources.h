#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/SpriteAtlas.h"

namespace gb {

class SceneManager;

// Resources by path: text files under the resource folder, and templates, sprite atlases and audio clips
// registered by code under their resource paths. A sprite atlas without a builder is the folder of SVG files at
// its path (ArtAtlas). A missing resource gives nothing and one error log line; a missing art file gives a
// sprite whose file the front end cannot read, so it draws its stand-in.
class Resources {
public:
    using TemplateBuilder = std::function<std::unique_ptr<GameObject>()>;
    using AtlasBuilder = std::function<SpriteAtlas()>;
    using ClipBuilder = std::function<AudioClip()>;

    Resources(std::filesystem::path root, SceneManager& scenes);

    // The resource folder of the source tree this program was built from: the root when no other is given.
    static const std::filesystem::path& defaultRoot();

    const std::filesystem::path& root() const { return mRoot; }

    // "Configs/Car" reads <root>/Configs/Car, .json or .txt.
    std::optional<std::string> text(std::string_view path) const;
    bool hasText(std::string_view path) const;

    void registerTemplate(std::string path, TemplateBuilder builder);
    bool hasTemplate(std::string_view path) const;
    // Builds the template outside any scene (null when unknown).
    std::unique_ptr<GameObject> build(std::string_view path) const;
    // Builds it under parent (null: a root of the active scene) and wakes it. worldPositionStays takes the
    // template's placement as world values, otherwise as values local to the parent.
    GameObject* instantiate(std::string_view path, GameObject* parent = nullptr, bool worldPositionStays = false) const;

    void registerAtlas(std::string path, AtlasBuilder builder);
    // Built on first use and kept.
    const SpriteAtlas* atlas(std::string_view path) const;
    const Sprite* sprite(std::string_view atlasPath, std::string_view name) const;
    // The paths of the art folders under the resource folder ("Atals/Heros"), sorted.
    std::vector<std::string> artAtlasPaths() const;

    void registerAudioClip(std::string path, ClipBuilder builder);
    bool hasAudioClip(std::string_view path) const { return mClipBuilders.find(path) != mClipBuilders.end(); }
    std::shared_ptr<const AudioClip> audioClip(std::string_view path) const;

private:
    std::optional<std::filesystem::path> locate(std::string_view path) const;

    std::filesystem::path mRoot;
    SceneManager& mScenes;
    std::map<std::string, TemplateBuilder, std::less<>> mTemplates;
    std::map<std::string, AtlasBuilder, std::less<>> mAtlasBuilders;
    mutable std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> mAtlases;
    mutable std::map<std::string, std::filesystem::path, std::less<>> mArtFolders;  // of the art atlases built
    std::map<std::string, ClipBuilder, std::less<>> mClipBuilders;
    mutable std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> mClips;
};

}  // namespace gb
