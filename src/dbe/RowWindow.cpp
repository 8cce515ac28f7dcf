#include "dbe/RowWindow.h"

#include <algorithm>

namespace vq::dbe {

void RowWindow::clear()
{
    m_rows.clear();
    m_head = 0;
    m_size = 0;
    m_reusing = false;
}

RawRow &RowWindow::prepareNext(bool reuseOldest)
{
    m_reusing = reuseOldest && m_size > 0;
    // The slot after the newest: a free one, or in a full ring the oldest row's.
    if (std::size_t(m_size) == m_rows.size() && !m_reusing) {
        std::rotate(m_rows.begin(), m_rows.begin() + std::ptrdiff_t(m_head), m_rows.end());
        m_head = 0;
        m_rows.emplace_back();
    }
    return m_rows[slot(m_size)];
}

void RowWindow::commitNext()
{
    if (m_reusing)
        advanceHead();
    else
        ++m_size;
    m_reusing = false;
}

void RowWindow::dropOldest()
{
    if (m_size == 0)
        return;
    advanceHead();
    --m_size;
}

} // namespace vq::dbe
