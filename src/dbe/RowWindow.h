#pragma once

#include "dbe/RawRow.h"

#include <vector>

namespace vq::dbe {

// A dataset's most recent rows, oldest first, in a ring: a new row may take the oldest one's
// storage, so moving forward through a full window neither allocates nor moves rows.
class RowWindow
{
public:
    qsizetype size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // Drops the rows and their storage.
    void clear();

    RawRow &operator[](qsizetype i) { return m_rows[slot(i)]; }
    const RawRow &operator[](qsizetype i) const { return m_rows[slot(i)]; }

    // The storage the next row is read into; with `reuseOldest` the oldest row leaves the
    // window when the new one comes in, and in a full ring lends it its storage. Nothing
    // changes until commitNext(); should the read fail after writing to the oldest row's
    // storage, dropOldest() removes that row.
    RawRow &prepareNext(bool reuseOldest);
    // The prepared row becomes the newest; a reused oldest row leaves the window.
    void commitNext();
    void dropOldest();

private:
    // Without a division: this runs for every field read.
    std::size_t slot(qsizetype i) const
    {
        const std::size_t at = m_head + std::size_t(i);
        return at < m_rows.size() ? at : at - m_rows.size();
    }
    void advanceHead() { m_head = m_head + 1 < m_rows.size() ? m_head + 1 : 0; }

    std::vector<RawRow> m_rows;
    std::size_t m_head = 0; // the oldest row's slot
    qsizetype m_size = 0;
    bool m_reusing = false;
};

} // namespace vq::dbe
