#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/PointerDownHandler.h"

namespace gb {

class GameObject;
class Image;
class Text;

// An enemy car of the battle strip: drives down, freezes when hit by ice, dies once at zero health and pays
// its health in coins (and experience after the tutorial).
class TafangAICar : public Component, public PointerDownHandler {
public:
    bool isCrit = false;
    Handle<GameObject> iceImage;
    Handle<Image> bloodImage;
    Handle<Text> bloodStr;
    std::string maxBlood = "100";
    float iceTime = 1;
    std::string power;

    const std::string& curBlood() const { return mCurBlood; }
    void setCurBlood(const std::string& value);
    bool isIce() const { return mIsIce; }
    void setIsIce(bool value);
    bool isDead() const { return mIsDead; }

    void DestroyEnermy(bool isMissile, bool isOil);
    void Init();

    void update(float dt) override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onPointerDown(const PointerEventData& data) override;

private:
    std::string mCurBlood = "0";
    bool mIsIce = false;
    bool mIsDead = false;
};

}  // namespace gb
