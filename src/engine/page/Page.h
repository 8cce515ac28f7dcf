#pragma once

#include "engine/page/PageItems.h"

#include <QMarginsF>
#include <QSizeF>

#include <vector>

namespace vq {

// One printed sheet: its size and margins (tenths of a millimetre) and its items in drawing
// order. A value type: outputs receive pages and never reach back into the report.
class Page
{
public:
    Page() = default;
    Page(int number, QSizeF size, QMarginsF margins)
        : m_number(number), m_size(size), m_margins(margins)
    {
    }

    // 1 for the first page of a run.
    int number() const { return m_number; }
    QSizeF size() const { return m_size; }
    QMarginsF margins() const { return m_margins; }
    const std::vector<PageItem> &items() const { return m_items; }
    bool isEmpty() const { return m_items.empty(); }

    void add(PageItem item) { m_items.push_back(std::move(item)); }
    // Items' moves may throw (Qt's), so a growing page copies them: say how many will come.
    void reserve(size_t items) { m_items.reserve(items); }
    void append(Page &&other); // other's items moved after ours, as they are

    bool operator==(const Page &other) const = default;

private:
    int m_number = 0;
    QSizeF m_size;
    QMarginsF m_margins;
    std::vector<PageItem> m_items;
};

// Tenths of a millimetre per inch.
inline constexpr double kPageUnitsPerInch = 254.0;

} // namespace vq
