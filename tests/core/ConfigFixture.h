#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/GetConfig.h"
#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"

namespace gb::test {

// An engine over a private copy of the shipped "Configs/" folder that a test may break or replace file by
// file, with a fresh configuration singleton and the log lines captured.
class ConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GetConfig::ResetInst();
        mDir =
            std::filesystem::temp_directory_path() / ("gb_config_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        std::filesystem::copy(Resources::defaultRoot() / "Configs", mDir / "Configs",
                              std::filesystem::copy_options::recursive);
        EngineOptions options;
        options.resourceDir = mDir;
        mEngine = std::make_unique<Engine>(std::move(options));
    }
    void TearDown() override {
        mEngine.reset();
        GetConfig::ResetInst();
        std::filesystem::remove_all(mDir);
    }

    // Replaces "Configs/<name>.json" with `json`.
    void writeConfig(const std::string& name, const std::string& json) {
        std::ofstream(mDir / "Configs" / (name + ".json")) << json;
    }
    void removeConfig(const std::string& name) { std::filesystem::remove(mDir / "Configs" / (name + ".json")); }

    Engine& engine() { return *mEngine; }
    GetConfig& config() { return GetConfig::GetInst(); }
    const LogCapture& log() const { return mLog; }

    // True when some error line holds every one of the texts.
    template <class... Texts>
    bool errorMentions(const Texts&... texts) const {
        for (const std::string& line : mLog.errors())
            if ((... && (line.find(texts) != std::string::npos))) return true;
        return false;
    }

private:
    LogCapture mLog;
    std::filesystem::path mDir;
    std::unique_ptr<Engine> mEngine;
};

}  // namespace gb::test
