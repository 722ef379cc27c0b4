/*
 * Opens a checkout overlay under the window root and hands it the product, a fresh transaction id
 * and the caller's completion. If no overlay can be had, the completion is called at once with an
 * error.
 */
#include "progression/DesktopPurchaseService.h"

#include "core/DataInst.h"
#include "core/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "progression/PurchaseOverlay.h"

namespace gb {

void DesktopPurchaseService::Purchase(const std::string& productId, Completion completion) {
    UserInfo& user = DataInst<UserInfo>::Inst();
    GameObject* root = user.hooks().windowRoot ? user.hooks().windowRoot() : nullptr;
    GameObject* window = Engine::current().resources().instantiate("UI/PurchaseOverlay", root);
    PurchaseOverlay* overlay = window ? window->getComponent<PurchaseOverlay>() : nullptr;
    if (!overlay) {
        // A window without the overlay component is of no use here and is removed before the
        // failure is reported.
        if (window) GameObject::destroy(window);
        PurchaseResult result;
        result.productId = productId;
        result.error = "the checkout window UI/PurchaseOverlay is not available";
        completion(result);
        return;
    }
    StoredSettings& settings = Engine::current().settings();
    const int serial = settings.getInt(PURCHASESERIAL) + 1;
    // The number is stored before the overlay shows, so a cancelled checkout uses one up too:
    // after 4 comes "desktop-5", whatever became of 4.
    settings.setInt(PURCHASESERIAL, serial);
    overlay->Show(productId, "desktop-" + std::to_string(serial), std::move(completion));
}

}  // namespace gb
