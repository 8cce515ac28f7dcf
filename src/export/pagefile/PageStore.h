#pragma once

#include "engine/page/PageSink.h"

#include <QByteArray>

#include <memory>
#include <utility>
#include <vector>

namespace vq {

// A run's pages kept compressed (encodePage), so that thousands of pages take a small part of
// the memory they would as page items. The pages last asked for stay decoded, up to the
// number given, so that paging back and forth does not decode them again.
// Used from one thread: page() updates the decoded pages.
class PageStore
{
public:
    explicit PageStore(int decodedPages = 8);

    void append(const Page &page);
    int count() const { return int(m_encoded.size()); }
    // Index from 0 to count() - 1. The page stays valid while the caller holds it, whatever
    // the store does meanwhile. Throws VortiqError if the stored bytes do not decode, which
    // only damaged memory could cause: pages are checked when they enter the store.
    std::shared_ptr<const Page> page(int index) const;
    // The bytes every page takes here.
    qint64 compressedBytes() const { return m_compressedBytes; }
    void clear();

    // The page as encodePage() made it, for the page file.
    const QByteArray &encodedPage(int index) const { return m_encoded.at(std::size_t(index)); }
    // Takes bytes encodePage() made, decoding them once to refuse damaged ones (VortiqError).
    void appendEncoded(QByteArray bytes);
    // How many pages are decoded at the moment (at most the number given to the store).
    int decodedCount() const { return int(m_decoded.size()); }

private:
    int m_decodedPages;
    std::vector<QByteArray> m_encoded;
    qint64 m_compressedBytes = 0;
    // The decoded pages, the one asked for last at the back.
    mutable std::vector<std::pair<int, std::shared_ptr<const Page>>> m_decoded;
};

// A PageSink that appends every page it receives to a store.
class PageStoreSink : public PageSink
{
public:
    explicit PageStoreSink(PageStore &store) : m_store(store) {}

    void addPage(const Page &page) override { m_store.append(page); }

private:
    PageStore &m_store;
};

} // namespace vq
