#pragma once

#include "engine/page/PageSink.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class QPainter;
class QPdfWriter;
class QSaveFile;

namespace vq {

// Writes a run's pages to a PDF file through QPdfWriter: vector items, text as real text
// (searchable and selectable, fonts embedded as subsets), each page at its own size. The file
// is written under a temporary name and takes its real name only when finish() succeeds, so
// a failed or abandoned run leaves no partial file and an older file stays as it was.
//
// Throws VortiqError with the file's name when it cannot be created or written, and from
// finish() when no page was added (an empty document is never reported as written).
class PdfPageSink : public PageSink
{
    Q_DECLARE_TR_FUNCTIONS(PdfPageSink)

public:
    explicit PdfPageSink(QString path);
    ~PdfPageSink() override;

    void begin(const PageDocumentInfo &info) override;
    void addPage(const Page &page) override;
    void finish() override;

    int pageCount() const { return m_pageCount; }

    // Dots per inch of the PDF's coordinates: fine enough that nothing is rounded visibly.
    static constexpr int kResolution = 1200;

private:
    QString m_path;
    QString m_title;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    int m_pageCount = 0;
};

} // namespace vq
