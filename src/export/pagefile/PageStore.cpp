/*
 * Keeps each page as encodePage() bytes and decodes on demand in page(), holding up to
 * m_decodedPages recent results in m_decoded, ordered from least to most recently asked for.
 */
#include "export/pagefile/PageStore.h"

#include "export/pagefile/PageCodec.h"

#include <algorithm>

namespace vq {

// A negative number is taken as 0, which turns keeping decoded pages off.
PageStore::PageStore(int decodedPages) : m_decodedPages(std::max(0, decodedPages)) {}

void PageStore::append(const Page &page)
{
    QByteArray bytes = encodePage(page);
    m_compressedBytes += bytes.size();
    m_encoded.push_back(std::move(bytes));
}

void PageStore::appendEncoded(QByteArray bytes)
{
    (void)decodePage(bytes);
    // Only reached if the decode above did not throw, so a refused page leaves the store as it
    // was.
    m_compressedBytes += bytes.size();
    m_encoded.push_back(std::move(bytes));
}

std::shared_ptr<const Page> PageStore::page(int index) const
{
    const QByteArray &bytes = m_encoded.at(std::size_t(index));
    const auto cached = std::find_if(m_decoded.begin(), m_decoded.end(),
                                     [index](const auto &entry) { return entry.first == index; });
    if (cached != m_decoded.end()) {
        // Moved to the back: the last asked for is the last to go.
        std::rotate(cached, cached + 1, m_decoded.end());
        return m_decoded.back().second;
    }
    auto page = std::make_shared<const Page>(decodePage(bytes));
    if (m_decodedPages > 0) {
        // When full, the front entry, the least recently asked for, goes: with a limit of 2
        // holding pages 0 then 1, asking for 5 drops 0 and leaves 1 and 5.
        if (int(m_decoded.size()) >= m_decodedPages)
            m_decoded.erase(m_decoded.begin());
        m_decoded.emplace_back(index, page);
    }
    return page;
}

void PageStore::clear()
{
    m_encoded.clear();
    m_decoded.clear();
    m_compressedBytes = 0;
}

} // namespace vq
