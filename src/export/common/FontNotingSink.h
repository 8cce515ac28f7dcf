#pragma once

#include "engine/page/PageSink.h"
#include "export/common/FontNotes.h"

#include <memory>

namespace vq {

// Gives a sink that is not a PageWriter (the PDF writer) the same notes on missing fonts:
// passes every call on to it and checks each page's fonts on the way.
class FontNotingSink final : public PageSink
{
public:
    FontNotingSink(std::unique_ptr<PageSink> sink, std::function<void(const QString &)> warn);

    void begin(const PageDocumentInfo &info) override { m_sink->begin(info); }
    void addPage(const Page &page) override;
    void finish() override { m_sink->finish(); }
    bool isCancelled() const override { return m_sink->isCancelled(); }

private:
    std::unique_ptr<PageSink> m_sink;
    FontNotes m_notes;
};

} // namespace vq
