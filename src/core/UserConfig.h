#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/LanguageType.h"
#include "engine/Component.h"

namespace gb {

// The build's settings: language mode, ad network, purchase service, distribution channel and the log
// service's app key. Read from the resource "Configs/BuildSettings" when the component wakes; a missing file
// or a bad value is logged and leaves the default.
class UserConfig : public Component {
public:
    enum class QUDAO {
        NONE = 0,
        Main = 1,
        _4399 = 2,
        YingYongBao = 3,
        _360 = 4,
        TapTap = 5,
        IOS = 6,
        QQqun = 7,
        HaoyouKuaibao3839 = 8,
        Huluxia = 9
    };

    static constexpr int kAdTypes = 8;
    static constexpr int kPurchaserTypes = 4;

    // The member name of a channel ("TapTap"), the channel text of the log service.
    static std::string_view QudaoName(QUDAO qudao);
    static std::optional<QUDAO> QudaoFromName(std::string_view name);

    void awake() override;

    LanguageType languageType() const { return mLanguageType; }
    void setLanguageType(LanguageType type) { mLanguageType = type; }
    int curADType() const { return mCurADType; }
    void setCurADType(int type) { mCurADType = type; }
    // The build settings kept across scenes, created on first use.
    static UserConfig& Ensure();

    int curPurchaserType() const { return mCurPurchaserType; }
    void setCurPurchaserType(int type) { mCurPurchaserType = type; }
    QUDAO curQudao() const { return mCurQudao; }
    void setCurQudao(QUDAO qudao) { mCurQudao = qudao; }
    const std::string& logAppKey() const { return mLogAppKey; }

#if GB_DEVELOPER
    // Developer builds only: buying a road-mode car succeeds without payment.
    bool isBuyCar() const {
        return mIsBuyCar;
    }
    void setIsBuyCar(bool isBuyCar) {
        mIsBuyCar = isBuyCar;
    }
#endif

private:
    LanguageType mLanguageType = LanguageType::CHINESE;
    int mCurADType = 4;
    int mCurPurchaserType = 3;
    QUDAO mCurQudao = QUDAO::NONE;
    std::string mLogAppKey;
#if GB_DEVELOPER
    bool mIsBuyCar = false;
#endif
};

}  // namespace gb
