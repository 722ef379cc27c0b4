/*
 * Turns pointer events on a slot's car into garage moves. Starting a drag lifts the object out of
 * its slot, trigger events record the drop target under it, and ending the drag puts it back and
 * then acts on the drop. The object itself stays with its slot: merging, swapping, moving and
 * selling only change the car ids of the slots. The controller's study index decides which of
 * these moves the tutorial allows.
 */
#include "merge/TafangDoorCar.h"

#include "core/ComputeStringFloat.h"
#include "core/GameInst.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PointerEventData.h"
#include "engine/PoolManager.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "merge/Door.h"
#include "merge/TafangMyCar.h"
#include "merge/TafangUIManager.h"

namespace gb {
namespace {

constexpr float kReferenceWidth = 1080;

bool isBox(const Door& door) {
    return door.curDoorType == Door::DoorType::BOX || door.curDoorType == Door::DoorType::FLYBOX;
}

// The pointer's height above the screen's bottom edge in canvas reference units.
float canvasHeight(const PointerEventData& data) {
    const Vec2 screen = Engine::current().screenSize();
    if (screen.x <= 0) return 0;
    // Pointer y counts down from the top. On a 540 x 960 screen the scale is 0.5, so y 685 gives
    // 275 / 0.5 = 550, exactly the start of the battle zone.
    return (screen.y - data.position.y) / (screen.x / kReferenceWidth);
}

}  // namespace

void TafangDoorCar::awake() {
    curDoor = gameObject().getComponentInParent<Door>();
    target = &transform();
    rectTransform = Component::rectTransform();
    // Remembered before any drag changes the parent; onEndDrag needs it to put the car back.
    parent = gameObject().parent();
    currentCamera = Engine::current().mainCamera();
}

bool TafangDoorCar::holdsBox() const {
    return curDoor && isBox(*curDoor);
}

void TafangDoorCar::onPointerDown(const PointerEventData& /*data*/) {
    if (!holdsBox()) return;
    // The id stays the same; the call itself is what opens the box.
    curDoor->setCarID(curDoor->carID());
    if (TafangUIManager* m = GameInst<TafangUIManager>::Inst(); m && m->studyIndex() == 3) m->setStudyIndex(4);
}

void TafangDoorCar::onBeginDrag(const PointerEventData& /*data*/) {
    TafangUIManager* m = GameInst<TafangUIManager>::Inst();
    if (holdsBox() || !m) return;
    gameObject().setParent(&m->gameObject(), true);
    if (rectTransform && curDoor && curDoor->showCar && curDoor->showCar->rectTransform())
        rectTransform->setSize(curDoor->showCar->rectTransform()->size());
}

void TafangDoorCar::onDrag(const PointerEventData& data) {
    TafangUIManager* m = GameInst<TafangUIManager>::Inst();
    if (!m) return;
    const int step = m->studyIndex();
    // No dragging at step 0, and at step 1 only for a car with isStudyMoveCar set.
    if (step == 0 || (step == 1 && !isStudyMoveCar)) return;
    transform().setPosition(data.worldPosition);
}

void TafangDoorCar::onEndDrag(const PointerEventData& data) {
    TafangUIManager* m = GameInst<TafangUIManager>::Inst();
    if (holdsBox() || !m || !curDoor) return;
    // Back into the slot before the drop is handled, so the car is in place whatever the outcome.
    if (parent) gameObject().setParent(parent.get(), false);
    if (rectTransform) rectTransform->setAnchoredPosition({0, 0});
    const int step = m->studyIndex();
    if (canvasHeight(data) >= kBattleZoneHeight) {
        // Allows step 2 and everything from step 6 on. A refused drop, or one with the war cars at
        // their limit, leaves the car in its slot.
        const bool allowed = step > 1 && step != 3 && step != 4 && step != 5;
        if (m->warCarCount() < m->maxWarCarCount && allowed) {
            CreateWarCar();
            if (step == 2) m->setStudyIndex(3);
        }
    } else if (GameObject* onto = table.get(); onto && onto != &curDoor->gameObject()) {
        dropOnTable(*onto);
    }
    resetPlacement();
}

void TafangDoorCar::dropOnTable(GameObject& onto) {
    // Relies on onEndDrag having checked the controller and curDoor.
    TafangUIManager& m = *GameInst<TafangUIManager>::Inst();
    Door& own = *curDoor;
    const int id = own.carID();
    if (Door* other = onto.getComponent<Door>()) {
        if (other->curDoorType == Door::DoorType::DoorCar) {
            const int otherID = other->carID();
            if (otherID == id) {
                // For equal ids, this slot is emptied and the other is given the id it already
                // holds; no new id is worked out here.
                own.setCarID(0);
                other->setCarID(id);
            } else {
                other->setCarID(id);
                own.setCarID(otherID);
            }
        } else if (other->curDoorType == Door::DoorType::None && m.studyIndex() > 5) {
            // Moving to an empty slot waits until step 6. A slot holding a box or a war car
            // matches neither branch, so nothing changes.
            other->setCarID(id);
            own.setCarID(0);
        }
        return;
    }
    // A drop target without a Door is the scrap target, which takes no car before step 2.
    if (m.studyIndex() < 2) return;
    const std::string base = m.GetCarMoney(id)[0];
    // The refund starts from the base price, not the current one, and drops the fraction: a base
    // of 15 at a rate of 0.5 gives 7.5 and pays 7.
    m.AddCoin(ComputeStringInt((ComputeStringFloat(base) * DataInst<UserInfo>::Inst().addRecover()).IntPart()));
    own.setCarID(0);
}

void TafangDoorCar::resetPlacement() {
    if (rectTransform) rectTransform->setAnchoredPosition({0, 0});
    transform().setLocalScale(1.0f);
}

void TafangDoorCar::onTriggerEnter2D(Collider2D& other) {
    // Other layers are ignored, so touching a bullet or another collider does not replace the drop
    // target.
    if (other.gameObject().layer() == kTableLayer) table = &other.gameObject();
}

void TafangDoorCar::onTriggerExit2D(Collider2D& other) {
    if (other.gameObject().layer() == kTableLayer) table = nullptr;
}

// Does not check the war car limit or the tutorial step; onEndDrag does so before calling.
Transform* TafangDoorCar::CreateWarCar() {
    TafangUIManager* m = GameInst<TafangUIManager>::Inst();
    if (!m || !curDoor) return nullptr;
    SoundManager::Play(SoundManager::AudioClips::inWarCar);
    GameObject* under = m->myCarsParent ? &m->myCarsParent->gameObject() : nullptr;
    GameObject* war = Engine::current().pools().spawn("Cars", "TafangMyCar", under);
    auto* myCar = war ? war->getComponent<TafangMyCar>() : nullptr;
    // Fails before the slot, the count or the garage car is touched, and gives back an object that
    // lacks the component.
    if (!myCar) {
        Log::error("TafangDoorCar: no war car could be made from 'TafangMyCar'");
        if (war) Engine::current().pools().despawn(war);
        return nullptr;
    }
    Door& door = *curDoor;
    if (auto* image = war->getComponent<Image>())
        image->setSprite(UserInfo::GetCarSprite(std::to_string(door.carID())));
    gameObject().setActive(false);
    m->setWarCarCount(m->warCarCount() + 1);
    door.warCar = war;
    door.curDoorType = Door::DoorType::WarCar;
    myCar->door = &door;
    // Runs last, once the slot is marked as a war car and linked both ways, so Init can rely on
    // door.
    myCar->Init();
    return &war->transform();
}

}  // namespace gb
