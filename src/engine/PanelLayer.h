#pragma once

namespace gb {

// The panel framework's layers, bottom to top: a panel on a higher layer draws and takes touches above every
// panel on a lower one.
enum class PanelLayer {
    AlwaysBottom = -3,
    Background = -2,
    UnderPage = -1,
    Common = 0,
    OnPage = 1,
    PopUp = 2,
    Guide = 3,
    Const = 4,
    Toast = 5,
    Forward = 6,
    AlwaysTop = 7,
};

}  // namespace gb
