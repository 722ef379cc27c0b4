/*
 * Shows the missing amount and leads to the store. The opener sets the amount and store type,
 * start calls Init to fill the window, and either button destroys it. The tip enters itself into a
 * process-wide slot in awake, through which Purchaser finds it to run Init again after a purchase.
 */
#include "progression/NoDiamondTip.h"

#include "core/DataInst.h"
#include "core/SoundManager.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "progression/Store.h"
#include "road/MainUIManager.h"

namespace gb {
namespace {

Handle<NoDiamondTip>& tipSlot() {
    static Handle<NoDiamondTip> slot;
    return slot;
}

}  // namespace

NoDiamondTip* NoDiamondTip::inst() {
    return tipSlot().get();
}

void NoDiamondTip::awake() {
    tipSlot() = this;
}

void NoDiamondTip::start() {
    Init();
}

void NoDiamondTip::onDestroy() {
    // Another tip may have taken the slot meanwhile; only the tip still held there may clear it.
    if (tipSlot().get() == this) tipSlot().reset();
}

void NoDiamondTip::Init() {
    if (mCurStoreType == DiamondStore || mCurStoreType == CoinStore) {
        if (Text* label = mHaveCoinText.get()) label->setText(std::to_string(mNeedCoin));
    }
    UserInfo& user = DataInst<UserInfo>::Inst();
    mUIManager = user.hooks().windowRoot ? user.hooks().windowRoot() : nullptr;
    if (GameObject* button = mBuyCoinButton.get()) button->setActive(user.IsBuyCoin());
}

void NoDiamondTip::ClickOK() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    if (DataInst<UserInfo>::Inst().IsBuyCoin()) {
        const auto type = static_cast<Store::StoreType>(mCurStoreType);
        // Tries an open store first, then the main menu, and last creates the store under the
        // screen root that Init took, so Init must have run before.
        if (Store* store = Store::inst()) {
            store->SetStore(type);
        } else if (MainUIManager* menu = MainUIManager::inst()) {
            menu->ClickStore(mCurStoreType);
        } else if (GameObject* window = Engine::current().resources().instantiate("UI/Store", UIManager())) {
            if (Store* opened = window->getComponent<Store>()) opened->SetStore(type);
        } else {
            Log::error("NoDiamondTip: the store UI/Store is not available");
        }
    }
    // Closes in every case, also when purchases are off or no store could be opened.
    GameObject::destroy(&gameObject());
}

void NoDiamondTip::DestroyWindow() {
    SoundManager::Play(SoundManager::AudioClips::clickButton);
    GameObject::destroy(&gameObject());
}

}  // namespace gb
