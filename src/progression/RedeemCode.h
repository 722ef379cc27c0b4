#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class InputField;

// The redeem-code field of the settings window. A code is a row of table "Duihuanma": the typed text must look
// like a code, a code this device redeemed before is refused at once, and the coins are granted only when this
// client's conditional update marks the row used (unused -> used), so a code pays once for all players. The
// field shows the outcome.
class RedeemCode : public Component {
public:
    static constexpr const char* kWrongCode = "兑换码输入有误";
    static constexpr const char* kUsedCode = "此兑换码已过期";
    // Stored 1 once this device redeemed the code: REDEEMED + code.
    static std::string RedeemedKey(const std::string& code) { return "REDEEMED" + code; }

    void setInput(InputField* input) { mInput = input; }

    // End of editing the code.
    void SetDuihuanma(const std::string& typed);
    bool isBusy() const { return mBusy; }

private:
    void Claim(const std::string& code, int coins);
    void Show(const std::string& message);

    Handle<InputField> mInput;
    bool mBusy = false;
};

}  // namespace gb
