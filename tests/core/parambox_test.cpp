#include "params/ParamBox.h"

#include <gtest/gtest.h>

// A store as the program starts with it: the current line 1, 0.05, 1 with steps 0.1, 0.01,
// 1; every previous line, sum, flag and the time scale zero; no view yet.
TEST(ParamBoxStore, StartsWithTheDefaultParameterLine)
{
    const CParamBox box(nullptr);
    EXPECT_EQ(box.m_N, 1.0);
    EXPECT_EQ(box.m_k, 0.05);
    EXPECT_EQ(box.m_Ca0, 1.0);
    EXPECT_EQ(box.m_NInc, 0.1);
    EXPECT_EQ(box.m_kInc, 0.01);
    EXPECT_EQ(box.m_Ca0Inc, 1.0);
    for (int i = 0; i < kPrevLineCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(box.m_prevN[i], 0.0);
        EXPECT_EQ(box.m_prevK[i], 0.0);
        EXPECT_EQ(box.m_prevCa0[i], 0.0);
        EXPECT_EQ(box.m_prevShown[i], 0);
    }
    for (double sum : box.m_sumDeltaSq)
        EXPECT_EQ(sum, 0.0);
    EXPECT_EQ(box.m_timeScale, 0.0);
    EXPECT_EQ(box.m_bFreezeTimeScale, 0);
    EXPECT_EQ(box.m_bCompensateK, 0);
    EXPECT_EQ(box.m_pView, nullptr);
    EXPECT_EQ(box.m_hWnd, nullptr);
}

// The sums are kept previous line 3 first and the current line last.
TEST(ParamBoxStore, SumSlotsRunFromPreviousLineThreeToTheCurrentLine)
{
    EXPECT_EQ(SumSlotOfPrevLine(3), kSumPrevLine3);
    EXPECT_EQ(SumSlotOfPrevLine(2), kSumPrevLine2);
    EXPECT_EQ(SumSlotOfPrevLine(1), kSumPrevLine1);
    EXPECT_EQ(kSumPrevLine3, 0);
    EXPECT_EQ(kSumCurrentLine, 3);
}
