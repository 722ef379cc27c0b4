// Leaderboard saves that fail for a passing reason are kept in the profile and sent again later.
#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <thread>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/SceneManager.h"
#include "engine/StoredSettings.h"
#include "services/CloudBackend.h"
#include "services/CloudError.h"
#include "services/CloudPendingScores.h"
#include "services/CloudService.h"
#include "services/CloudTable.h"
#include "services/GameScore.h"

namespace gb::test {
namespace {

// Answers updates with the scripted error codes in turn (0: success), then successes; keeps what it was sent.
class ScriptedBackend : public CloudBackend {
public:
    explicit ScriptedBackend(std::deque<int> codes) : mCodes(std::move(codes)) {}
    CloudReply execute(const CloudRequest& request) override {
        // The same lock guards scores(), so a test can read the list while a request is being
        // answered on another thread.
        std::lock_guard lock(mMutex);
        // The score is recorded before the outcome is chosen, so a refused attempt counts too:
        // with codes {Network}, a save and its repeat leave two entries.
        mScores.push_back(request.values.getString(GameScore::score));
        const int code = mCodes.empty() ? 0 : mCodes.front();
        if (!mCodes.empty()) mCodes.pop_front();
        if (code != 0) return CloudReply::failure(code);
        CloudReply reply;
        reply.changed = true;
        return reply;
    }
    std::vector<std::string> scores() {
        std::lock_guard lock(mMutex);
        return mScores;
    }

private:
    std::mutex mMutex;
    std::deque<int> mCodes;
    std::vector<std::string> mScores;
};

class CloudPendingScoresTest : public ::testing::Test {
protected:
    void start(std::deque<int> codes) {
        auto scripted = std::make_unique<ScriptedBackend>(std::move(codes));
        // Taken before the move empties scripted; the service owns the backend from then on, and
        // this pointer only looks into it.
        backend = scripted.get();
        CloudService::install(
            std::make_unique<CloudService>(std::move(scripted), CloudService::Options{std::chrono::seconds(5), 1}));
        table = &engine.scenes().activeScene().createObject("Cloud").addComponent<CloudTable>();
        engine.settings().setString(CloudService::tokenKey("row1"), "token");
    }
    // Also called by hand after each case in the first test, so it must tolerate running again
    // when gtest calls it at the end.
    void TearDown() override { CloudService::install(nullptr); }
    void save(const std::string& score) {
        bool answered = false;
        table->updateRow(CloudTable::Gearbrawl, "row1", CloudRow().set(GameScore::score, score), nullptr,
                         [&](const CloudReply&) { answered = true; });
        // Returns once the reply has arrived, so the caller can check at once whether the score
        // was kept.
        play(0.016f, [&] { return answered; });
    }
    // Steps frames of dt until done(), `frames` frames or 5 s passed.
    void play(float dt, const std::function<bool()>& done, int frames = 100000) {
        // The deadline is real time while dt is play time: 40 frames of 1.0 make 40 s of play but
        // need only about 40 ms of sleeping. The sleep gives other threads a chance to answer
        // between frames. done() is tested before each frame, so a condition that already holds
        // steps nothing.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (int i = 0; i < frames && !done() && std::chrono::steady_clock::now() < deadline; ++i) {
            engine.step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    bool kept() { return engine.settings().hasKey(CloudPendingScores::CLOUDPENDING); }

    LogCapture log{LogLevel::Warning};
    Engine engine;
    ScriptedBackend* backend = nullptr;
    CloudTable* table = nullptr;
};

TEST_F(CloudPendingScoresTest, AFailedSaveIsSentAgainLaterUnlessItCannotPass) {
    struct Case {
        const char* name;
        int failure;
        bool kept;
    };
    const Case cases[] = {
        {"no network", CloudError::Network, true},           {"a time-out", CloudError::Timeout, true},
        {"the service down", CloudError::Unavailable, true}, {"too many writes", CloudError::TooManyRequests, true},
        {"a wrong token", CloudError::Unauthorized, false},  {"a refused value", CloudError::BadRequest, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One scripted failure: the first save meets it, and whatever is sent after that succeeds.
        start({c.failure});
        save("ag123");
        EXPECT_EQ(kept(), c.kept);
        // A kept score ends this early, at its second arrival. For a dropped one the count stays
        // at 1, so the full wait runs and shows that nothing is sent again.
        play(
            1.0f, [&] { return backend->scores().size() == 2; }, 40);  // 40 s of play
        // The backend notes the score before its reply reaches the engine, so a few more frames
        // may be needed until the profile entry is gone.
        play(0.016f, [&] { return !kept(); });
        EXPECT_EQ(backend->scores(),
                  c.kept ? std::vector<std::string>({"ag123", "ag123"}) : std::vector<std::string>{"ag123"});
        EXPECT_FALSE(kept()) << "a save sent again and accepted is forgotten";
        // Removes this case's service before the next start() installs one with its own script.
        TearDown();
    }
}

TEST_F(CloudPendingScoresTest, ANewerSaveReplacesAKeptOneAndABadKeptValueIsDropped) {
    start({CloudError::Network});
    save("ag100");
    ASSERT_TRUE(kept());
    save("ag200");
    EXPECT_FALSE(kept()) << "the newer score went through; the older one is not sent again";
    // The condition never holds, so the wait runs its full length; a repeat of ag100 would show up
    // as a third score.
    play(
        1.0f, [] { return false; }, 40);
    EXPECT_EQ(backend->scores(), (std::vector<std::string>{"ag100", "ag200"}));

    // Written straight into the profile, since save() would not produce a value that fails to
    // parse.
    engine.settings().setString(CloudPendingScores::CLOUDPENDING, "{not json");
    play(
        1.0f, [&] { return !kept(); }, 40);
    EXPECT_FALSE(kept());
    // Still the two earlier scores: the unreadable value was dropped without a request.
    EXPECT_EQ(backend->scores().size(), 2u);
    bool logged = false;
    for (const std::string& line : log.warnings()) logged = logged || line.find("does not read") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace gb::test
