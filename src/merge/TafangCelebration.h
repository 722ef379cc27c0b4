#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Panel.h"

namespace gb {

class Button;
class FadeGroup;
class Image;
class Text;
struct Sprite;

// What the level-up and new-car panels share: the coin and diamond rewards, the reel's cells, the reveal of
// the won skill and the pause of the battle strip while any celebration is open.
class TafangCelebration : public Panel {
public:
    std::string coinReward = "0", diamondReward = "0";

    // Whether the player has won the reel's skill since the panel was shown.
    bool picked() const { return mPicked; }
    // Releases the battle strip unless another celebration is still shown.
    void SetPause();

    void onHide() override { SetPause(); }
    void onClose() override { SetPause(); }
    void onDestroy() override { SetPause(); }

protected:
    // Pauses the battle strip while this panel is shown.
    void Pause();
    // coins = 2^(expLV-1) x 50 x expLV and the diamonds given, shown as "X" + the short form.
    void ShowRewards(const std::string& diamonds, Text* coinText, Text* diamondText);
    // Adds the rewards times factor and closes the panel.
    void PayRewards(int factor);
    // Cell i shows ids[i] with the sprite of its icon, grants it through pick when tapped, and waits disabled
    // for the reel to stop on it; cells beyond ids are hidden.
    static void FillReel(const std::vector<Handle<Button>>& cells, const std::vector<int>& ids,
                         const std::function<const Sprite*(int)>& icon, const std::function<void(int)>& pick);
    // Hides the reel, shows the won skill's icon and "恭喜获得新技能", fades the rewards in and lets them take
    // taps.
    static void RevealSkill(Image* reel, Image* won, const Sprite* icon, Text* label, FadeGroup* rewards);
    // Hides the rewards until the skill is won.
    static void HideRewards(FadeGroup* rewards);
    // The button a label's object sits on (the claim labels), or null.
    static Button* ButtonOf(Text* label);

    bool mPicked = false;

private:
    static inline int sShown = 0;  // celebrations shown and not yet hidden or closed
    bool mShown = false;
};

}  // namespace gb
