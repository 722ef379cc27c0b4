#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ScrollRect.h"

namespace gb {

class Button;
class GameObject;

// The car-change screen: a strip of car rows paged one car per swipe (ScrollRect paging). The centred car is
// the one shown; an owned car becomes the stored CAR that the next run uses, a car not owned shows its price and
// can be bought (in coins or diamonds) while centred. Each row pictures its main gun level and its sub gun.
// Besides the swipe, the arrow buttons (shown where there is a car to turn to) and the Left and Right keys turn
// one page.
class ChangeCar : public Component {
public:
    static constexpr float kRowWidth = 560;

    static ChangeCar* inst() { return sInst.get(); }
    // The stored CAR, or car 1 (logged) when it is not a car of the table.
    static int StoredCar();
    // The car centred on the open screen, else the stored car.
    static int ShownCarID();

    void setScrollRect(ScrollRect* sr) { mSr = sr; }
    void setArrows(Button* previous, Button* next) {
        mPrevious = previous;
        mNext = next;
    }
    int itemID() const { return mItemID; }
    const std::vector<Handle<GameObject>>& rows() const { return mRows; }

    void awake() override;
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    void SetIsHave(GameObject& row, bool isHave);
    void SetMainGun(GameObject& row, int lv);
    void SetSubGun(GameObject& row, int lv);
    void SetSelectColor(bool isCenter, GameObject& row);
    // Applies the centred car: the stored CAR when it is owned, the endless button, the upgrade panel.
    void SetDragEnd();
    // Buys the row's car; a car already owned is left as it is.
    void ClickBuyCar(GameObject& row);
    // Pictures the stored gun levels of the car's row.
    void RefreshGuns(int carID);

private:
    void OnPageChanged(int page);
    // Gives the car's row the centred look and the row that had it the side look.
    void ShowCentredLook(int carID);
    void RefreshArrows();
    GameObject* Row(int carID) const;
    static bool IsOwned(int carID);
    static void SetFinity(bool interactable);
    static void RefreshUpgradePanel();

    static Handle<ChangeCar> sInst;

    Handle<ScrollRect> mSr;
    Handle<Button> mPrevious;
    Handle<Button> mNext;
    std::vector<Handle<GameObject>> mRows;
    int mItemID = 1;
    int mLookID = 0;  // the row with the centred look: during a swipe, the car a release would centre
};

}  // namespace gb
