/*
 * Runs the poppler-utils command-line tools as child processes and parses their text output, so
 * tests can inspect a PDF as a reader would. A single helper starts a tool, waits for it and
 * returns its standard output, or an empty string on any failure. Text extraction returns that
 * output as it is. Word lookup parses the -bbox HTML, and page sizes come from pdfinfo's per-page
 * lines, corrected for rotation.
 */
#include "PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace vq {

namespace {

// An empty result covers every failure: the tool fails to start, runs past 60 seconds, crashes or
// exits nonzero. Callers cannot tell a failure from empty output.
QString run(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

bool hasPdfTools()
{
    // Both tools must be found on the executable search path.
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QString pdfText(const QString &pdf)
{
    // The "-" output file sends the text to standard output, where run() collects it.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QRectF pdfWordBox(const QString &pdf, int page, const QString &word)
{
    // Passing the same number to -f and -l limits the output to that one page.
    const QString number = QString::number(page);
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), number,
                                          QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
    // Captures 1–4 are the box corners and capture 5 the word text. The first exact match wins.
    static const QRegularExpression wordLine(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = wordLine.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(5) == word)
            return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    return {};
}

QList<QSizeF> pdfPageSizes(const QString &pdf)
{
    const QString info =
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                        QStringLiteral("-l"), QStringLiteral("100000"), pdf});
    static const QRegularExpression sizeLine(
        QStringLiteral(R"(^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression rotLine(QStringLiteral(R"(^Page\s+\d+ rot:\s+(\d+))"),
                                            QRegularExpression::MultilineOption);
    QList<QSizeF> sizes;
    for (auto it = sizeLine.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    int page = 0;
    // The n-th rotation line is paired with the n-th size line. A 90 or 270 degree rotation swaps
    // the sides, so 595 x 842 becomes 842 x 595.
    for (auto it = rotLine.globalMatch(info); it.hasNext() && page < sizes.size(); ++page)
        if (it.next().captured(1).toInt() % 180 != 0)
            sizes[page].transpose();
    return sizes;
}

} // namespace vq
