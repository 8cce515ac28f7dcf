/*
 * Builds the inputs that the report-file tests share: count-prefixed byte helpers in the file's
 * 32-bit layout, a small report record three levels deep, and a query data set with a filled-in
 * filter grid, which queryContents combines into whole file contents.
 */
#pragma once

#include "reportfile/ReportFileContents.h"

#include <QByteArray>
#include <QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Little-endian 32-bit count followed by the bytes.
inline QByteArray counted(const QByteArray &bytes)
{
    // Copies the raw in-memory bytes of the qint32; on a little-endian host, counted("DEMO") is 04
    // 00 00 00 followed by DEMO, eight bytes in all.
    const qint32 n = qint32(bytes.size());
    return QByteArray(reinterpret_cast<const char *>(&n), 4) + bytes;
}

// Writes the item count, each item counted, and then the whole result counted again. For example,
// {"a"} packs into 9 bytes (a 4-byte count of 1, then counted("a") at 5 bytes), and the outer
// count makes 13.
inline QByteArray packedList(const QList<QByteArray> &items)
{
    QByteArray packed;
    const qint32 n = qint32(items.size());
    packed += QByteArray(reinterpret_cast<const char *>(&n), 4);
    for (const QByteArray &item : items)
        packed += counted(item);
    return counted(packed);
}

// A small report record: the root, one band, one label on it.
inline vq::stream::ObjectRecord smallReportRecord()
{
    using namespace vq::stream;
    ObjectRecord label;
    label.className = QStringLiteral("TVQLabel");
    label.name = QStringLiteral("VQLabel1");
    label.properties = {{QStringLiteral("Left"), StreamValue::integer(8)},
                        {QStringLiteral("Caption"), StreamValue::text(QStringLiteral("Cliente"))}};
    ObjectRecord band;
    band.className = QStringLiteral("TVQBand");
    band.name = QStringLiteral("VQBand1");
    band.properties = {
        {QStringLiteral("Size.Values"),
         StreamValue::list({StreamValue::real(105.83333333333333), StreamValue::real(1899.0)})},
        {QStringLiteral("BandType"), StreamValue::ident("rbDetail")}};
    // The label is nested inside the band, which in turn becomes the report's only child.
    band.children = {label};
    ObjectRecord report;
    report.className = QStringLiteral("TNotifyReport");
    report.name = QStringLiteral("Report");
    report.properties = {
        {QStringLiteral("Left"), StreamValue::integer(0)},
        {QStringLiteral("Options"), StreamValue::set({QStringLiteral("FirstPageHeader")})},
        {QStringLiteral("PrintIfEmpty"), StreamValue::boolean(true)}};
    report.children = {band};
    return report;
}

// A query with a filled-in grid.
inline vq::ReportFileDataSet queryDataSet()
{
    vq::ReportFileDataSet dataSet;
    dataSet.kind = vq::ReportFileDataSet::QueryDataSet;
    dataSet.databaseName = QStringLiteral("ReportDemo");
    dataSet.sql = {QStringLiteral("SELECT * FROM CLIENTES"), QStringLiteral("ORDER BY NOME")};
    dataSet.filterGrid.writeHeaders();
    dataSet.filterGrid.setCell(vq::FilterGrid::FieldName, 1, QStringLiteral("CIDADE"));
    dataSet.filterGrid.setCell(vq::FilterGrid::Operator, 1, QStringLiteral("="));
    dataSet.filterGrid.setCell(vq::FilterGrid::Value, 1, QStringLiteral("'Recife'"));
    // Row 9 is the spare row that the format test expects in its own blob, after the nine copies
    // of each column.
    dataSet.filterGrid.setCell(vq::FilterGrid::Value, 9, QStringLiteral("guardado"));
    return dataSet;
}

inline vq::ReportFileContents queryContents()
{
    vq::ReportFileContents contents;
    contents.setDataSet(queryDataSet());
    contents.report = smallReportRecord();
    return contents;
}
