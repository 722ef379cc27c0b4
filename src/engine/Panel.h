#pragma once

#include <any>

#include "engine/Component.h"
#include "engine/PanelLayer.h"

namespace gb {

// Base of a window opened by type through the PanelManager. Hooks, each run guarded: onInit once with the
// data given to the first open, onShow on every open, onHide when hidden, onClose before the panel is
// destroyed. A panel class names its template: static constexpr std::string_view kTemplatePath = "UI/...".
class Panel : public Component {
public:
    virtual void onInit(const std::any& /*data*/) {}
    virtual void onShow() {}
    virtual void onHide() {}
    virtual void onClose() {}

    PanelLayer layer() const { return mLayer; }
    // Runs onHide and deactivates the panel; the next open shows it again.
    void hide();
    // Closes the panel through its manager (onClose, then destruction).
    void close();

private:
    friend class PanelManager;
    PanelLayer mLayer = PanelLayer::Common;
};

}  // namespace gb
