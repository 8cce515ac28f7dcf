#pragma once

#include "export/pagefile/PageStore.h"

#include <QSizeF>

#include <memory>
#include <vector>

namespace vq {

// The pages a preview shows: kept compressed, with each page's size at hand so that the
// layout of thousands of pages never decodes them.
class PreviewDocument
{
public:
    void append(const Page &page);
    // Takes the pages of a page file in place of the current ones.
    void replace(PageStore store);
    void clear();

    int count() const { return int(m_sizes.size()); }
    // Tenths of a millimetre.
    QSizeF pageSize(int index) const { return m_sizes.at(size_t(index)); }
    // Index from 0.
    std::shared_ptr<const Page> page(int index) const { return m_store.page(index); }
    const PageStore &store() const { return m_store; }

private:
    PageStore m_store;
    std::vector<QSizeF> m_sizes;
};

} // namespace vq
