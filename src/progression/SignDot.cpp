/*
 * Shows the sign-in dot by comparing the stored last claim with the day from SignTime. start()
 * hides the dot and sends the request; once the reply is in, update() calls Refresh() on each
 * pass, so a claim made meanwhile is noticed through the changed setting.
 */
#include "progression/SignDot.h"

#include "core/StoredDate.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "progression/SignTime.h"

namespace gb {

void SignDot::start() {
    if (GameObject* dot = mDot.get()) dot->setActive(false);
    mRequest = SignTime::Fetch();
}

void SignDot::update(float) {
    if (mRequest) {
        const std::optional<NetworkTime::Reply> reply = mRequest->poll();
        if (!reply) return;
        mRequest.reset();
        mToday = reply->ok ? NetworkTime::ParseAnswer(reply->text) : std::nullopt;
        if (!mToday)
            Log::info("SignDot: no time for the sign-in dot (" + (reply->ok ? reply->text : reply->error) + ")");
    }
    Refresh();
}

void SignDot::Refresh() {
    if (!mToday) return;
    const std::string last = Engine::current().settings().getString(UserInfo::AddSignData);
    // Skips the date parsing while the stored text is unchanged. The optional starts without a
    // value and so differs from any text, which lets the first pass through.
    if (mShownFor == last) return;
    mShownFor = last;
    if (GameObject* dot = mDot.get()) dot->setActive(StoredDate::read(UserInfo::AddSignData).date() < mToday->date());
}

}  // namespace gb
