/*
 * Reads the ad settings into one AdSettings value and puts a fallback in place of each identifier
 * or length that fails its check. AdSettings::read takes the application key first, then the
 * placement identifiers through two IdentifierReader objects, one per identifier shape, and last
 * the countdown. Problems are only logged, so the caller gets a result either way.
 */
#include "services/AdSettings.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/Log.h"
#include "engine/StoredSettings.h"

namespace gb {
namespace {

constexpr std::size_t kAdAppKeyLength = 20;
constexpr std::size_t kSceneIdLength = 19;
constexpr std::size_t kSlotIdLength = 9;

// The length must match exactly, so an empty text fails too. The lambda takes unsigned char
// because std::isalnum is undefined for negative char values, which non-ASCII bytes can give.
bool isAlphanumeric(const std::string& text, std::size_t length) {
    return text.size() == length && std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool isDigits(const std::string& text, std::size_t length) {
    return text.size() == length && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Reads identifiers of one shape and lists the keys left unset in one line.
class IdentifierReader {
public:
    IdentifierReader(const StoredSettings& settings, std::function<bool(const std::string&)> valid)
        : mSettings(settings), mValid(std::move(valid)) {}
    // The missing keys are gathered during the reads and logged here in one line, so the line
    // appears when the reader goes out of scope.
    ~IdentifierReader() {
        if (!mMissing.empty()) Log::info("Ad identifiers not set (the placements use their names):" + mMissing);
    }
    IdentifierReader(const IdentifierReader&) = delete;
    IdentifierReader& operator=(const IdentifierReader&) = delete;

    // An unset key is noted for the destructor, while a malformed value is logged at once. Both
    // give the bare name: prefix "ADSCENE_" and name "BANNER" look up "ADSCENE_BANNER" and fall
    // back to "BANNER".
    std::string read(const std::string& prefix, std::string_view name) {
        const std::string key = prefix + std::string(name);
        std::string value = mSettings.getString(key);
        if (value.empty()) {
            mMissing += " " + key;
            return std::string(name);
        }
        if (mValid(value)) return value;
        Log::error("Ad identifier " + key + " is malformed; the placement uses its name");
        return std::string(name);
    }

private:
    const StoredSettings& mSettings;
    std::function<bool(const std::string&)> mValid;
    std::string mMissing;
};

}  // namespace

AdSettings AdSettings::read(const StoredSettings& settings) {
    AdSettings read;
    std::string appKey = settings.getString(APPKEY);
    if (isAlphanumeric(appKey, kAdAppKeyLength))
        read.mAppKey = std::move(appKey);
    else if (!appKey.empty())
        Log::error(std::string("Ad setting ") + APPKEY + " is not 20 letters and digits; the network gets no key");
    {
        // The inner block ends both readers before the countdown is checked. They hold a reference
        // to settings, which must outlive them.
        IdentifierReader scenes(settings, [](const std::string& id) { return isAlphanumeric(id, kSceneIdLength); });
        IdentifierReader slots(settings, [](const std::string& id) { return isDigits(id, kSlotIdLength); });
        for (ADS placement : kAllADS) {
            read.mSceneIds[index(placement)] = scenes.read(SCENE_PREFIX, ADSName(placement));
            read.mSlotIds[index(placement)] = slots.read(SLOT_PREFIX, ADSName(placement));
        }
        read.mBannerSceneId = scenes.read(SCENE_PREFIX, BANNER);
        read.mInterstitialSceneId = scenes.read(SCENE_PREFIX, INTERSTITIAL);
    }
    const int countdown = settings.getInt(COUNTDOWN, kDefaultCountdown);
    // Both ends are allowed: 1 and 60 pass, while 0 and 61 are logged and leave mCountdown at its
    // initial 5.
    if (countdown >= 1 && countdown <= kMaxCountdown) {
        read.mCountdown = countdown;
    } else {
        Log::error(std::string("Ad setting ") + COUNTDOWN + " " + std::to_string(countdown) + " is not in 1.." +
                   std::to_string(kMaxCountdown) + "; using " + std::to_string(kDefaultCountdown));
    }
    return read;
}

}  // namespace gb
