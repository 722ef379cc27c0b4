#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GetLanguage.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class CloudTable;
class InputField;
class LanguageText;
struct CloudReply;

// The road mode's nickname on the settings window: screened against the forbidden words, unique among the
// leaderboard rows (the player's own row does not count), then written to the player's row (created on the
// first name, with the best endless score kept until then). NAME changes only once the service has accepted the
// name; every refusal shows its line and puts the last accepted name back into the input, except a write kept to
// be sent again (CloudPendingName), which shows that name with the line saying so. One request at a time.
class RoadNickname : public Component {
public:
    struct Widgets {
        Handle<InputField> userName;
        Handle<LanguageText> nameTipText;
    };
    void setWidgets(Widgets widgets) { mWidgets = std::move(widgets); }

    void start() override;

    // End of editing the nickname.
    void SetName(const std::string& typed);

    const std::string& lastName() const { return mLastName; }
    const std::vector<std::string>& SentiWords() const { return SentiWordsList; }
    bool isBusy() const { return mBusy; }
    // The last name sent was refused and its error line is shown.
    bool isRefused() const;

private:
    using Key = GetLanguage::LanguageTextEnum;

    void CheckUnique(const std::string& name);
    void Save(const std::string& name);
    // Stores what the service's answer means for the profile; the line to show when it refused.
    static std::optional<Key> StoreAnswer(const std::string& name, const CloudReply& reply,
                                          const std::string& objectId);
    static void StoreName(const std::string& name);
    void ShowAccepted();
    void ShowPending(const std::string& name);
    void Fail(Key key);
    CloudTable* cloud();

    Widgets mWidgets;
    std::string mLastName;
    std::vector<std::string> SentiWordsList;
    bool mBusy = false;
};

}  // namespace gb
