#pragma once

#include "road/RoadScoreUploader.h"

namespace gb {

// Sends the best endless total as a partial update of the player's "Gearbrawl" row through the battle scene's
// cloud client; a missing client or a failed update reaches onError.
class CloudScoreUploader final : public RoadScoreUploader {
public:
    void UpdateScore(const std::string& objectId, const std::string& score, const std::string& useTime,
                     ErrorReply onError) override;
};

}  // namespace gb
