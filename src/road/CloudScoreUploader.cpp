/*
 * Writes a score and its time to the one cloud row named by objectId. Only failures are reported;
 * a successful update calls nothing back.
 */
#include "road/CloudScoreUploader.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "services/CloudReply.h"
#include "services/CloudRow.h"
#include "services/CloudTable.h"
#include "services/GameScore.h"

namespace gb {

void CloudScoreUploader::UpdateScore(const std::string& objectId, const std::string& score, const std::string& useTime,
                                     ErrorReply onError) {
    CloudTable* table = Engine::current().scenes().findObjectOfType<CloudTable>();
    if (!table) {
        onError("no cloud client in the battle scene");
        return;
    }
    CloudRow row;
    row.set(GameScore::score, score).set(GameScore::useTime, useTime);
    // The handler holds its own copy of onError, so it does not depend on this call's parameter
    // still existing when the reply comes.
    table->updateRow(CloudTable::Gearbrawl, objectId, row, nullptr, [onError](const CloudReply& reply) {
        if (!reply.ok()) onError(reply.error);
    });
}

}  // namespace gb
