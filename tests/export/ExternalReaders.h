#pragma once

#include <QString>
#include <QStringList>

// The real programs that open exports in the tests: LibreOffice, Chromium, ImageMagick and
// libwmf. Each test that needs one skips, naming the package, when it is missing.
struct ReaderRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

bool hasProgram(const QString &name);
// Runs `program` with `args` and a private HOME and runtime folder inside `workDir`.
ReaderRun runReader(const QString &program, const QStringList &args, const QString &workDir,
                    int timeoutMs = 120000);

// LibreOffice headless: converts `file` to `filter` ("txt:Text", "csv", "pdf"...) in `outDir`
// with a private profile; returns the converted file's path, empty when it failed.
QString libreOfficeConvert(const QString &file, const QString &filter, const QString &extension,
                           const QString &outDir);
// pdftotext of a PDF file, layout kept.
QString pdfText(const QString &pdf, const QString &workDir);
