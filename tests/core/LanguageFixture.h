#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ConfigFixture.h"
#include "core/DataInst.h"
#include "core/GetLanguage.h"
#include "core/LanguageText.h"
#include "core/LoadingManager.h"
#include "core/Localisation.h"
#include "core/UserConfig.h"
#include "core/UserInfo.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"

namespace gb::test {

// A menu scene as the game starts it: build settings, the loading pass, and a canvas whose "Menu" holds
// labels bound to "play" and "back". The build's language mode and the stored language are set before the
// scene loads; the language files may be broken first.
class LanguageFixture : public ConfigFixture {
protected:
    using Key = GetLanguage::LanguageTextEnum;

    void SetUp() override {
        ConfigFixture::SetUp();
        DataInst<UserInfo>::Reset();
        Localisation::registerContent(engine().resources());
        engine().scenes().registerScene("Menu", [this](Scene& scene) {
            scene.createObject("Main Camera").addComponent<Camera>();
            scene.createObject("UserConfig").addComponent<UserConfig>();
            if (mWithLoading) scene.createObject("LoadingManager").addComponent<LoadingManager>();
            GameObject& canvas = scene.createObject("Canvas", GameObject::Kind::Ui);
            canvas.addComponent<Canvas>();
            GameObject& menu = canvas.createChild("Menu");
            menu.rectTransform()->stretch();
            addLabel(menu, "Play", Key::play);
            addLabel(menu, "Back", Key::back);
        });
    }
    void TearDown() override {
        DataInst<UserInfo>::Reset();
        ConfigFixture::TearDown();
    }

    // Loads the menu on a build of the given language mode with `stored` under LANGUAGE (nothing when null).
    void loadMenu(LanguageType build, const char* stored, bool withLoading = true) {
        writeConfig("BuildSettings", R"({"languageType": )" + std::to_string(static_cast<int>(build)) + "}");
        if (stored) settings().setString(UserInfo::LANGUAGE, stored);
        mWithLoading = withLoading;
        ASSERT_TRUE(driver().loadScene("Menu"));
    }

    // A label showing "editor" until its key fills it.
    static GameObject& addLabel(GameObject& parent, std::string name, Key key) {
        GameObject& object = parent.createChild(std::move(name));
        object.addComponent<Text>().setText("editor");
        object.addComponent<LanguageText>().setLanguageTextEnum(key);
        return object;
    }

    // The text a language file holds for a member, read from the file itself.
    std::string fileText(const std::string& file, std::string_view member) {
        std::string text = engine().resources().text("Configs/Language/" + file).value_or("{}");
        nlohmann::json record = nlohmann::json::parse(text).value("languages", nlohmann::json::array()).at(0);
        return record.value(std::string(member), "");
    }
    std::string shown(const std::string& path) { return driver().text(path).value_or("<no label>"); }
    GameObject& menu() { return *engine().scenes().find("Canvas/Menu"); }
    StoredSettings& settings() { return engine().settings(); }

    HeadlessDriver driver() { return HeadlessDriver(engine()); }

private:
    bool mWithLoading = true;
};

}  // namespace gb::test
