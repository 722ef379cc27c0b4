/*
 * Adds the fixed diamond amount once the video has succeeded; the cancel label's button closes the
 * panel without paying.
 */
#include "merge/TafangGetDiamond.h"

#include "engine/Button.h"
#include "engine/Text.h"
#include "merge/TafangUIManager.h"

namespace gb {

void TafangGetDiamond::onInit(const std::any& /*data*/) {
    BindWatch(clamButton.get());
    BindClose(ButtonOf(canelText.get()));
}

void TafangGetDiamond::GetMoreDiamondSuccess() {
    if (TafangUIManager* manager = Manager()) manager->AddDiamond(ComputeStringInt(kDiamonds));
    close();
}

}  // namespace gb
