#pragma once

#include "engine/Handle.h"
#include "road/ReviveWindow.h"

namespace gb {

class GameObject;
class Text;

// The counted revive window: a 5 s countdown, a movie revive (once a run) and diamond revives (twice a run:
// 1 diamond, then 2). Giving up or the countdown's end opens the mode's result.
class OVER : public ReviveWindow {
public:
    static inline OVER* inst = nullptr;

    Handle<Text> movieCountText;
    Handle<Text> diamondCountText;
    Handle<GameObject> movieButtonObj;
    Handle<GameObject> diamondButtonObj;
    Handle<Text> overTimeImage;
    float closeTimes = 5;
    Handle<Text> needCoin;

    bool isOverTime() const { return mIsOverTime; }
    void setIsOverTime(bool value);
    // The diamonds the next diamond revive costs, as shown on the window.
    int DiamondPrice() const;

    void ClickCoin();
    void ClickContinue() { setIsOverTime(false); }
    void ClickCancel() { GiveUp(); }
    void ContinueSuccess() { Revive(); }
    void ContinueSuccess02();
    void InitData();

    void awake() override { inst = this; }
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

private:
    bool mIsOverTime = true;
};

}  // namespace gb
