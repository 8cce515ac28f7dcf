/*
 * Groups a page's non-empty texts into rows. A stable sort by top comes first, so texts with equal
 * tops keep page order. A single pass then opens a new row whenever a text's top lies at least the
 * current tolerance below the row's first top. Finally each row is sorted by left edge.
 */
#include "export/common/TextRows.h"

#include <algorithm>

namespace vq {

std::vector<TextRow> textRows(const Page &page)
{
    std::vector<const PageText *> texts;
    for (const PageItem &item : page.items())
        if (const auto *text = std::get_if<PageText>(&item); text && !text->text.isEmpty())
            texts.push_back(text);
    std::stable_sort(texts.begin(), texts.end(), [](const PageText *a, const PageText *b) {
        return a->box.top() < b->box.top();
    });

    std::vector<TextRow> rows;
    double tolerance = 0;
    for (const PageText *text : texts) {
        // Tolerance is half the shortest text height in the row, and at least 0.5. Top 100 (height
        // 40) sets it to 20, so top 115 (height 20) joins and lowers it to 10; a later top of 111
        // would then start a new row.
        if (rows.empty() || text->box.top() - rows.back().top >= tolerance) {
            rows.push_back(TextRow{text->box.top(), {}});
            tolerance = 0; // set from the row's texts below
        }
        TextRow &row = rows.back();
        row.texts.push_back(text);
        const double half = std::max(text->box.height(), 1.0) / 2;
        tolerance = tolerance == 0 ? half : std::min(tolerance, half);
    }
    for (TextRow &row : rows)
        std::stable_sort(
            row.texts.begin(), row.texts.end(),
            [](const PageText *a, const PageText *b) { return a->box.left() < b->box.left(); });
    return rows;
}

double alignedLeft(const PageText &text, double width)
{
    // Right alignment puts the text's end at the box's right edge: a box from 100 to 300 with
    // width 80 gives 220. Centred, the same text gives 200 - 40 = 160.
    if (text.alignment & Qt::AlignRight)
        return text.box.right() - width;
    if (text.alignment & Qt::AlignHCenter)
        return text.box.center().x() - width / 2;
    return text.box.left();
}

} // namespace vq
