/*
 * Checks that toQtFilter turns description|pattern pair strings into Qt filter strings, printing
 * the failing input with each mismatch.
 */
#include "widgets/QtDialogs.h"

#include <gtest/gtest.h>

TEST(QtDialogs, PairFiltersBecomeQtFilters)
{
    struct Row
    {
        const char *pairs;
        const char *expected;
    };
    // Rows show pairs joined by ";;", "*.*" becoming "*", semicolon-separated patterns becoming
    // space-separated in parentheses, and a lone description producing nothing.
    const Row rows[] = {
        {"Reports (*.rpt)|*.rpt|All files (*.*)|*.*", "Reports (*.rpt);;All files (*)"},
        {"Reports (*.rpt)|*.rpt", "Reports (*.rpt)"},
        {"Images|*.bmp;*.jpg", "Images (*.bmp *.jpg)"},
        {"", ""},
        {"Dangling description", ""},
    };
    for (const Row &r : rows)
        EXPECT_EQ(vq::QtDialogs::toQtFilter(QString::fromUtf8(r.pairs)),
                  QString::fromUtf8(r.expected))
            << r.pairs;
}
