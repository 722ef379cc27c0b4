#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace gb {

class Button;
class GameObject;
class Text;

// The endless-war summary: coins, time, score, distance and their total; a new best total is stored and sent
// to the leaderboard row; the coins are paid into the profile.
class Summary : public Component {
public:
    Handle<Text> coinCountText;
    Handle<Text> timeText;
    Handle<Text> bestScoreText;
    Handle<Text> scoreText;
    Handle<Text> distanceText;
    Handle<Text> totalText;
    // Hidden: doubling the coins pays nothing.
    Handle<Button> doubleButton;
    Handle<GameObject> giftObj;

    void ClickRetry();
    void ClickInMain();
    void ClickNext();
    void ClickInUpgrade();
    void ClickGetDoubleCoin() {}

    void start() override;

private:
    // Stores a total above the best score and sends it to the leaderboard row.
    void KeepBest(int total, float times);
    static void HideBanner();
};

}  // namespace gb
