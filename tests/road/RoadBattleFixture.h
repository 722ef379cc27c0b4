#pragma once

#include "RoadCarFixture.h"
#include "core/DataInst.h"
#include "core/UserInfo.h"
#include "road/FinityWarDataMgr.h"
#include "road/UIManagerData.h"

namespace gb::test {

// Whole runs of the real battle scene: the run-wide data starts and ends fresh with each test.
class RoadBattleFixture : public RoadCarFixture {
protected:
    void SetUp() override {
        resetRun();
        RoadCarFixture::SetUp();
    }
    void TearDown() override {
        RoadCarFixture::TearDown();
        resetRun();
    }
    static void resetRun() {
        DataInst<UserInfo>::Reset();
        DataInst<UIManagerData>::Reset();
        DataInst<FinityWarDataMgr>::Reset();
    }
};

}  // namespace gb::test
