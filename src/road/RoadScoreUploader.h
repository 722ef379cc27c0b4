#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gb {

// Sends the player's best endless total to the leaderboard row (table "Gearbrawl", row OBJECTID). The default
// sends nothing; the cloud client installs the real one.
class RoadScoreUploader {
public:
    using ErrorReply = std::function<void(const std::string& message)>;

    virtual ~RoadScoreUploader() = default;
    virtual void UpdateScore(const std::string& objectId, const std::string& score, const std::string& useTime,
                             ErrorReply onError) = 0;

    static RoadScoreUploader& Inst();
    // Null restores the default.
    static void Install(std::unique_ptr<RoadScoreUploader> uploader);
};

}  // namespace gb
