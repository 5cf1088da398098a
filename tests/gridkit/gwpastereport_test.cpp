/*
 * Checks the sentence GWPasteLossMessage builds from a CGWPasteLoss of three counts, read from the
 * expected texts as lines outside the grid, values outside the grid and values on read-only cells.
 * The rows cover an empty loss giving no text, singular and plural wording, lines and values
 * joined in one sentence, and a line count above the 32-bit range followed by a second sentence
 * for read-only cells.
 */
#include "gridkit/gwpastereport.h"

#include <gtest/gtest.h>

TEST(GWPasteLossMessage, SaysWhatWasLeftOutAndNothingWhenNothingWas)
{
    const struct
    {
        CGWPasteLoss loss;
        const char *expected;
    } cases[] = {
        {{0, 0, 0}, ""},
        {{50, 0, 0}, "50 lines of the clipboard fell outside the grid and were not pasted."},
        {{1, 0, 0}, "1 line of the clipboard fell outside the grid and was not pasted."},
        {{0, 1, 0}, "1 value of the clipboard fell outside the grid and was not pasted."},
        {{50, 3, 0},
            "50 lines and 3 values of the clipboard fell outside the grid and were not pasted."},
        {{1, 1, 0},
            "1 line and 1 value of the clipboard fell outside the grid and were not pasted."},
        {{0, 0, 2}, "2 values of the clipboard fell on read-only cells and were not pasted."},
        {{3000000000LL, 0, 1},
            "3000000000 lines of the clipboard fell outside the grid and were not pasted. "
            "1 value of the clipboard fell on read-only cells and was not pasted."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        // The expected text is the trace label, so a failing row names itself in the output.
        EXPECT_EQ(c.expected, GWPasteLossMessage(c.loss));
    }
}
