/*
 * Forwards every call to the wrapped sink; each page is checked for fonts before it is passed on.
 */
#include "export/common/FontNotingSink.h"

namespace vq {

FontNotingSink::FontNotingSink(std::unique_ptr<PageSink> sink,
                               std::function<void(const QString &)> warn)
    : m_sink(std::move(sink)), m_notes(std::move(warn))
{
}

void FontNotingSink::addPage(const Page &page)
{
    m_notes.check(page);
    m_sink->addPage(page);
}

} // namespace vq
