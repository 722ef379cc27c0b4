/*
 * Gives analytics tests a running engine, a temporary events file and captured log lines. SetUp
 * points the logger at the file before the engine starts; a test then drives frames through the
 * driver and reads back what was written with events() or eventsNamed(). TearDown ends the session
 * while the engine still exists, and only then removes engine and folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/HeadlessDriver.h"
#include "engine/LogCapture.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "services/AppLogger.h"

namespace gb::test {

// An engine with an empty scene, the analytics file in a fresh temporary folder and every log line captured.
// The logging session ends with the test.
class AnalyticsFixture : public ::testing::Test {
protected:
    static constexpr const char* kKey = "0123456789abcdef0123456789ABCDEF";

    void SetUp() override {
        mLevel = Log::level();
        Log::setLevel(LogLevel::Debug);
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes leftovers of an earlier run that ended without TearDown, since old lines would
        // be counted as new events.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "events.jsonl";
        Korvane::AppLogger::setLogFile(file);
        startEngine(StoredSettings::inMemory());
    }
    void TearDown() override {
        Korvane::AppLogger::onExit();
        // Clears the path, which is global to the logger and would otherwise point later tests at
        // a deleted folder.
        Korvane::AppLogger::setLogFile({});
        driver.reset();
        engine.reset();
        std::filesystem::remove_all(folder);
        Log::setLevel(mLevel);
    }

    // Tests may call this again to change the settings. The driver refers to the engine, so it is
    // dropped first, and the old engine is gone before the new one is built.
    void startEngine(std::unique_ptr<StoredSettings> settings) {
        driver.reset();
        engine.reset();
        EngineOptions options;
        options.settings = std::move(settings);
        engine = std::make_unique<Engine>(std::move(options));
        engine->scenes().registerScene("Empty", [](Scene&) {});
        driver = std::make_unique<HeadlessDriver>(*engine);
        driver->loadScene("Empty");
    }

    // A file that cannot be opened gives an empty string.
    static std::string text(const std::filesystem::path& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The file's lines, each parsed (a line that is no JSON object fails the test).
    std::vector<nlohmann::json> events() const {
        std::vector<nlohmann::json> result;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            // With exceptions off, a broken line gives a discarded value, which is_object()
            // reports as false.
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            EXPECT_TRUE(event.is_object()) << line;
            result.push_back(event);
        }
        return result;
    }
    std::vector<nlohmann::json> eventsNamed(const std::string& name) const {
        std::vector<nlohmann::json> result;
        for (const nlohmann::json& event : events())
            if (event.value("event", "") == name) result.push_back(event);
        return result;
    }

    // Declared first and so destroyed last, which keeps capturing while the engine goes away.
    LogCapture log{LogLevel::Debug};
    std::filesystem::path folder;
    std::filesystem::path file;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessDriver> driver;

private:
    LogLevel mLevel = LogLevel::Info;
};

}  // namespace gb::test
