/*
 * Switches on the manager's coin boost once the video has succeeded; the cancel label's button
 * only closes the panel, granting nothing.
 */
#include "merge/TafangGetContinueCoin.h"

#include "engine/Button.h"
#include "engine/Text.h"
#include "merge/TafangUIManager.h"

namespace gb {

void TafangGetContinueCoin::onInit(const std::any& /*data*/) {
    BindWatch(clamButton.get());
    BindClose(ButtonOf(canelText.get()));
}

void TafangGetContinueCoin::GetContinueCoinSuccess() {
    if (TafangUIManager* manager = Manager()) manager->setIsContinueCoin(true);
    close();
}

}  // namespace gb
