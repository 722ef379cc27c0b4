#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "core/GetLanguage.h"
#include "engine/Handle.h"
#include "engine/Panel.h"

namespace gb {

class Button;
class CloudTable;
class InputField;
class Text;
struct CloudReply;

// The nickname panel: a typed name is checked (not empty, network, the forbidden-word lists under
// "minganci", unique among the leaderboard rows) and written to the player's row. The name is stored and shown
// in the top bar only once the service accepted it; a write kept to be sent again (CloudPendingName) shows that
// name with the line saying so.
class TafangSetName : public Panel {
public:
    static constexpr std::string_view kTemplatePath = "UI/TafangSetName";
    static constexpr const char* kWordFolder = "minganci";

    Handle<CloudTable> nimbo;
    std::string lastName;  // the last accepted name
    std::vector<std::string> SentiWords;
    std::any mData;
    Handle<InputField> NamenInputField;
    Handle<Text> NameText;
    Handle<Button> CancelButton;
    Handle<Button> OKButton;
    Handle<Text> ErrorText;

    void onInit(const std::any& data) override;

    // The checks and the write for a finished edit.
    void EndEdit(const std::string& typed);
    void ClickOK();
    void ClickCancel();

    // Every line of every text file under the folder, empty lines dropped, in file name order.
    static std::vector<std::string> LoadWords(std::string_view folder);

private:
    // Shows the localised error line (`chinese` before a table is loaded) and puts lastName back.
    void ShowError(GetLanguage::LanguageTextEnum message, std::string_view chinese);
    void ShowPending(const std::string& name);
    void CheckUnique(const std::string& name);
    void Write(const std::string& name);
    // Refuses a name held by another row; else writes it.
    void OnNameFound(const std::string& name, const CloudReply& reply);
};

}  // namespace gb
