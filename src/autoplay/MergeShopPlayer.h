#pragma once

#include <string>

namespace gb {

class AutoPlayHands;
class GameObject;

// Buys in the merge mode's shop the way a player does: opens it from the bottom bar, picks the tab, scrolls the
// list until the row's price button is in view, taps it and closes the shop again.
class MergeShopPlayer {
public:
    explicit MergeShopPlayer(AutoPlayHands& hands) : mHands(hands) {}

    // One car of the id (the build button builds that id from then on); false when its row is not listed.
    bool buyCar(int carID);
    // One level of the mode-wide skill; false when its row is not listed.
    bool buySkill(int skillID);

private:
    bool buy(const char* tab, const char* list, const std::string& row);
    // Scrolls the list until the button is inside it, then taps it.
    bool tapInList(GameObject& list, GameObject& button);

    static constexpr int kScrolls = 8;
    AutoPlayHands& mHands;
};

}  // namespace gb
