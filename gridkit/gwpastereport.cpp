/*
 * Builds the text telling the user what a paste lost: one sentence for lines and values outside
 * the grid, one for values on read-only cells, joined by a space. No loss gives an empty string.
 */
#include "gridkit/gwpastereport.h"

namespace {

std::string Count(long long n, const char *singular, const char *plural)
{
    return std::to_string(n) + ' ' + (n == 1 ? singular : plural);
}

// "... of the clipboard <where> and was (were) not pasted."
std::string Sentence(const std::string &what, bool single, const char *where)
{
    return what + " of the clipboard " + where + (single ? " and was" : " and were")
        + " not pasted.";
}

} // namespace

std::string GWPasteLossMessage(const CGWPasteLoss &loss)
{
    std::string message;
    if (loss.nLinesOutside > 0 || loss.nValuesOutside > 0) {
        std::string what;
        if (loss.nLinesOutside > 0)
            what = Count(loss.nLinesOutside, "line", "lines");
        if (loss.nValuesOutside > 0)
            what += (what.empty() ? "" : " and ") + Count(loss.nValuesOutside, "value", "values");
        // Example: 1 line and 2 values outside give "1 line and 2 values of the clipboard fell
        // outside the grid and were not pasted."; "was" only when the two counts add up to 1.
        const bool single = loss.nLinesOutside + loss.nValuesOutside == 1;
        message = Sentence(what, single, "fell outside the grid");
    }
    if (loss.nValuesReadOnly > 0) {
        if (!message.empty())
            message += ' ';
        message += Sentence(Count(loss.nValuesReadOnly, "value", "values"),
            loss.nValuesReadOnly == 1, "fell on read-only cells");
    }
    return message;
}
