#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataInst.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ManualClock.h"
#include "engine/StoredSettings.h"

namespace gb::test {

// A fresh engine with an in-memory store, a hand-moved clock and a fixed seed, a fresh profile, and the
// warnings and errors logged meanwhile (kept off stderr).
class ProfileFixture : public ::testing::Test {
protected:
    static constexpr std::uint32_t kSeed = 1234;

    void SetUp() override {
        Log::setEchoToStderr(false);
        mSink = Log::addSink([this](LogLevel level, std::string_view message) {
            if (level >= LogLevel::Warning) logged.emplace_back(message);
        });
        auto ownedClock = std::make_unique<ManualClock>(DateTime{2024, 3, 10, 15, 30, 0});
        clock = ownedClock.get();
        EngineOptions options;
        options.settings = StoredSettings::inMemory();
        options.clock = std::move(ownedClock);
        options.seed = kSeed;
        engine = std::make_unique<Engine>(std::move(options));
        DataInst<UserInfo>::Reset();
    }
    void TearDown() override {
        DataInst<UserInfo>::Reset();
        engine.reset();
        Log::removeSink(mSink);
        Log::setEchoToStderr(true);
    }

    UserInfo& user() { return DataInst<UserInfo>::Inst(); }
    StoredSettings& store() { return engine->settings(); }

    std::unique_ptr<Engine> engine;
    ManualClock* clock = nullptr;
    std::vector<std::string> logged;

private:
    int mSink = 0;
};

}  // namespace gb::test
