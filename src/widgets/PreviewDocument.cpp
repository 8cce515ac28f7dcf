/*
 * Keeps the page store together with a parallel vector of page sizes, so count() and pageSize()
 * answer without touching the store. append, replace and clear each update both.
 */
#include "widgets/PreviewDocument.h"

namespace vq {

void PreviewDocument::append(const Page &page)
{
    m_store.append(page);
    m_sizes.push_back(page.size());
}

void PreviewDocument::replace(PageStore store)
{
    m_store = std::move(store);
    m_sizes.clear();
    m_sizes.reserve(size_t(m_store.count()));
    for (int i = 0; i < m_store.count(); ++i)
        m_sizes.push_back(m_store.page(i)->size());
}

void PreviewDocument::clear()
{
    m_store.clear();
    m_sizes.clear();
}

} // namespace vq
