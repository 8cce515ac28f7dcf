#pragma once

#include "engine/page/PageSink.h"
#include "export/common/ExportOptions.h"
#include "export/common/FontNotes.h"
#include "export/common/StagedFiles.h"

#include <QString>

namespace vq {

// The base of every export format: a page sink that writes the file (or the files) the user
// named, all or nothing. Pages reach writePage() one at a time; finish() refuses a run
// without pages, lets the format complete its files and only then renames them into place.
// A writer destroyed before finish() (a cancelled or failed run) leaves no file behind.
class PageWriter : public PageSink
{
public:
    enum class Layout {
        OneFile,     // everything in the file named
        FilePerPage, // one file per page: name-1.ext, name-2.ext...; a single page keeps the name
    };

    PageWriter(QString path, ExportOptions options, Layout layout);

    void begin(const PageDocumentInfo &info) final;
    void addPage(const Page &page) final;
    void finish() final;

    // The files a run of `pageCount` pages writes to `path` in `layout`.
    static QStringList outputPaths(const QString &path, Layout layout, int pageCount);
    // Page `number`'s file in the FilePerPage layout: name-3.ext for name.ext.
    static QString numberedPath(const QString &path, int number);

protected:
    const QString &path() const { return m_path; }
    const ExportOptions &options() const { return m_options; }
    const PageDocumentInfo &info() const { return m_info; }
    int pageCount() const { return m_pageCount; }

    // OneFile: the staged file that becomes path(), created at the first page.
    const QString &stagedPath();
    // FilePerPage: a new staged file for the page being written.
    QString stagePageFile();

    virtual void writePage(const Page &page) = 0;
    // Completes the staged files after the last page; they are renamed into place afterwards.
    virtual void finishFiles() {}
    // Formats that draw glyphs themselves or name fonts say so, and missing families are
    // reported through ExportOptions::warn.
    virtual bool usesFonts() const { return true; }

private:
    // Numbered files beyond this run's pages, left by a longer export to the same name, would
    // pass for part of this one.
    void removeStalePageFiles() const;

    QString m_path;
    ExportOptions m_options;
    Layout m_layout;
    PageDocumentInfo m_info;
    StagedFiles m_files;
    QString m_stagedPath;
    int m_pageCount = 0;
    FontNotes m_fontNotes;
};

} // namespace vq
