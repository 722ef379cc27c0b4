#include "autoplay/AutoPlayHands.h"
#include "autoplay/MergePanelPlayer.h"
#include "core/DataInst.h"
#include "core/UserInfo.h"
#include "engine/PanelManager.h"
#include "merge/BOX01.h"
#include "merge/MergeFixture.h"
#include "merge/MergePanels.h"
#include "merge/TafangGetCoin.h"
#include "merge/TafangGetContinueCoin.h"
#include "merge/TafangGetDiamond.h"
#include "merge/TafangGetMoreCar.h"
#include "merge/TafangLevelUp.h"

namespace gb::test {
namespace {

using MergePanelPlayerTest = MergeFixture;

constexpr int kMoves = 40;

bool anyPanelOpen() {
    PanelManager& panels = *PanelManager::current();
    return panels.isOpen<BOX01>() || panels.isOpen<TafangLevelUp>() || panels.isOpen<TafangGetCoin>() ||
           panels.isOpen<TafangGetDiamond>() || panels.isOpen<TafangGetContinueCoin>() ||
           panels.isOpen<TafangGetMoreCar>();
}

// The gift box is tapped open like any other offer, and a window that opens above a celebration (a gift during a
// level-up) is dealt with first, so neither stays open and the battle does not stay paused.
TEST_F(MergePanelPlayerTest, OpensTheGiftBoxAndClearsAWindowShownAboveACelebration) {
    struct Case {
        const char* name;
        void (*openBelow)();
        void (*openAbove)();
    };
    const Case cases[] = {
        {"gift box alone", [] {}, &MergePanels::openGiftBox},
        {"coin gift above a level-up", &MergePanels::openLevelUp, &MergePanels::openGetCoin},
        {"gift box above a level-up", &MergePanels::openLevelUp, &MergePanels::openGiftBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadAfterTutorial();
        AutoPlayHands hands(*driver);
        MergePanelPlayer player(hands);
        c.openBelow();
        driver->step(10);
        c.openAbove();
        driver->step(10);
        for (int i = 0; i < kMoves && anyPanelOpen(); ++i)
            if (!player.act()) driver->step(15);
        EXPECT_FALSE(anyPanelOpen());
        EXPECT_FALSE(PanelManager::current()->isOpen<BOX01>()) << "the gift box was never opened";
        EXPECT_FALSE(DataInst<UserInfo>::Inst().isPause);
    }
}

}  // namespace
}  // namespace gb::test
