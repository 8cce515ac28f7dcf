#pragma once

#include "engine/page/Page.h"

#include <QString>

namespace vq {

// What a run says about the document before its first page.
struct PageDocumentInfo
{
    QString title; // the report's title, for document metadata and job names
};

// Receives the pages of a run one at a time, as each page ends, so that a run's memory does
// not grow with its page count. begin() comes once before the first page and finish() once
// after the last; a sink that fails throws a VortiqError from any of them, which ends the run.
class PageSink
{
public:
    virtual ~PageSink() = default;

    virtual void begin(const PageDocumentInfo &info) { (void)info; }
    virtual void addPage(const Page &page) = 0;
    virtual void finish() {}
    // Polled between records: true stops the run before its next record.
    virtual bool isCancelled() const { return false; }
};

} // namespace vq
