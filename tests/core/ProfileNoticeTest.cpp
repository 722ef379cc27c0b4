/*
 * Takes the notice bar through a full disk and back, using a real settings file in the temp
 * folder, a disk that can be switched to full, and engine steps that move the time. The bar is
 * read from the scene tree, and the file is opened again at the end to prove that the delayed
 * value was written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/ProfileNotice.h"
#include "engine/Engine.h"
#include "engine/FullDiskVfs.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"

namespace gb {
namespace {

namespace fs = std::filesystem;

// The player sees the bar while the disk is full; once there is room the engine writes what waited and the bar
// goes away.
TEST(ProfileNoticeTest, TheBarShowsWhileWritesFailAndLeavesOnceTheyAreRetried) {
    // The process id keeps runs at the same time apart; leftovers under the same name are removed
    // before the file is opened.
    const fs::path dir = fs::temp_directory_path() / ("gb-notice-" + std::to_string(getpid()));
    fs::remove_all(dir);
    test::LogCapture log;
    test::FullDiskVfs disk;
    EngineOptions options;
    options.settings = StoredSettings::openFile(dir / "profile.db");
    Engine engine(std::move(options));
    ProfileNotice& notice = ProfileNotice::Ensure(engine.scenes().keptScene());
    EXPECT_EQ(&ProfileNotice::Ensure(engine.scenes().keptScene()), &notice) << "built once";
    GameObject* bar = engine.scenes().find(std::string(ProfileNotice::kObjectName) + "/Bar");
    ASSERT_NE(bar, nullptr);
    const auto shown = [&] { return bar->activeSelf(); };
    const auto message = [&] {
        GameObject* label = engine.scenes().find(std::string(ProfileNotice::kObjectName) + "/Bar/Message");
        return label ? label->getComponent<Text>()->text() : std::string();
    };

    engine.step(0.1f);
    EXPECT_FALSE(shown());

    disk.setFull(true);
    engine.settings().setInt("MYCOIN", 7);
    engine.step(0.1f);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(message().empty());

    disk.setFull(false);
    engine.step(0.5f);
    EXPECT_TRUE(shown()) << "retried every two seconds, not every frame";
    // Twenty steps of 0.1 add two seconds to the 0.5 above, enough to pass the next retry.
    for (int i = 0; i < 20; ++i) engine.step(0.1f);
    EXPECT_FALSE(shown());
    EXPECT_EQ(engine.settings().problem(), StoredSettings::Problem::None);
    engine.quit();
    // Read through a newly opened store, so the 7 comes from the file and not from the engine's
    // memory.
    EXPECT_EQ(StoredSettings::openFile(dir / "profile.db")->getInt("MYCOIN"), 7);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace gb
