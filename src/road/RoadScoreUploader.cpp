/*
 * Keeps one active score uploader, so Inst has an object to return even before anything is
 * installed.
 */
#include "road/RoadScoreUploader.h"

namespace gb {

namespace {

class NoUpload final : public RoadScoreUploader {
public:
    void UpdateScore(const std::string&, const std::string&, const std::string&, ErrorReply) override {}
};

std::unique_ptr<RoadScoreUploader>& slot() {
    static std::unique_ptr<RoadScoreUploader> uploader = std::make_unique<NoUpload>();
    return uploader;
}

}  // namespace

RoadScoreUploader& RoadScoreUploader::Inst() {
    return *slot();
}

void RoadScoreUploader::Install(std::unique_ptr<RoadScoreUploader> uploader) {
    // Destroys the previous uploader, so references obtained from Inst before this must not be
    // kept.
    slot() = uploader ? std::move(uploader) : std::make_unique<NoUpload>();
}

}  // namespace gb
