#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessDriver.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"

namespace gb {

// A camera and a 1080 x 1920 canvas on a 540 x 960 screen: one screen pixel is two canvas units.
class UiTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        scene().createObject("Main Camera").addComponent<Camera>();
        canvas = &scene().createObject("Canvas", GameObject::Kind::Ui);
        canvas->addComponent<Canvas>();
        sink = Log::addSink([this](LogLevel level, std::string_view m) {
            if (level >= LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    void TearDown() override {
        Log::removeSink(sink);
        Log::setEchoToStderr(true);
    }

    Scene& scene() { return engine.scenes().activeScene(); }
    // An image of the given size centred at a point of the parent's rectangle (its centre is the origin).
    GameObject& panel(GameObject& parent, std::string name, Vec2 centre, Vec2 size) {
        GameObject& o = parent.createChild(std::move(name));
        o.rectTransform()->setAnchoredPosition(centre);
        o.rectTransform()->setSizeDelta(size);
        o.addComponent<Image>();
        return o;
    }
    // The screen pixel over a point of the canvas (its centre is the origin, y up).
    static Vec2 screen(Vec2 canvasPoint) { return {270 + canvasPoint.x / 2, 480 - canvasPoint.y / 2}; }

    Engine engine;
    HeadlessDriver driver{engine};
    GameObject* canvas = nullptr;
    std::vector<std::string> warnings;
    int sink = 0;
};

}  // namespace gb
