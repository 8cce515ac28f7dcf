/*
 * Converts ReportFileContents to and from an editable text: the dataset entries in the component
 * stream's property syntax, followed by the report record written by RecordTextWriter. toText
 * writes DataSet first and then only the entries its kind uses. It chooses the compact
 * FilterColumns when the 36 filter blobs are nine identical copies of each column, and FilterBlobs
 * otherwise. fromText accepts the entries in any order and letter case before the record, checks
 * their value types, requires DataSet and rejects unknown names; errors give the text line as
 * "Linha N: ...".
 */
#include "reportfile/ReportFileText.h"

#include "kernel/VortiqError.h"
#include "kernel/stream/RecordTextReader.h"
#include "kernel/stream/RecordTextWriter.h"

namespace vq {

namespace {

using stream::PropertyEntry;
using stream::RecordTextWriter;
using stream::StreamValue;
using stream::ValueTag;

// Each name's index is its kind byte; toKind and toText map between names and bytes through this
// list.
const QStringList kindNames = {QStringLiteral("None"), QStringLiteral("Query"),
                               QStringLiteral("Table")};

StreamValue textList(const QStringList &texts)
{
    std::vector<StreamValue> items;
    for (const QString &text : texts)
        items.push_back(StreamValue::text(text));
    return StreamValue::list(std::move(items));
}

StreamValue listOfLists(const QList<QStringList> &lists)
{
    std::vector<StreamValue> items;
    for (const QStringList &list : lists)
        items.push_back(textList(list));
    return StreamValue::list(std::move(items));
}

// Each blob is compared with the first copy of its column: i = 13 is compared with 13 - 13 % 9 =
// 9.
bool copiesAreEqual(const QList<QStringList> &blobs)
{
    if (blobs.size() != ReportFileContents::filterBlobCount)
        return false;
    for (int i = 0; i < blobs.size(); ++i)
        if (blobs.at(i) != blobs.at(i - i % FilterGrid::RowCount))
            return false;
    return true;
}

[[noreturn]] void fail(int line, const QString &message)
{
    throw VortiqError(QStringLiteral("Linha %1: %2").arg(line).arg(message));
}

QString entryText(const PropertyEntry &entry, int line)
{
    // Any of the four text tags is accepted.
    if (!entry.value.isText())
        fail(line, QStringLiteral("%1 deve ser um texto").arg(entry.name));
    return entry.value.toText();
}

QStringList toTexts(const StreamValue &value, const QString &name, int line)
{
    if (value.tag() != ValueTag::List)
        fail(line, QStringLiteral("%1 deve ser uma lista de textos").arg(name));
    QStringList texts;
    for (const StreamValue &item : value.items()) {
        if (!item.isText())
            fail(line, QStringLiteral("%1 deve ser uma lista de textos").arg(name));
        texts << item.toText();
    }
    return texts;
}

QList<QStringList> toLists(const PropertyEntry &entry, int count, int line)
{
    // The list must have exactly count items: 36 for FilterBlobs and 4 for FilterColumns.
    if (entry.value.tag() != ValueTag::List || int(entry.value.items().size()) != count)
        fail(line, QStringLiteral("%1 deve ter %2 listas de textos").arg(entry.name).arg(count));
    QList<QStringList> lists;
    for (const StreamValue &item : entry.value.items())
        lists << toTexts(item, entry.name, line);
    return lists;
}

quint8 toKind(const PropertyEntry &entry, int line)
{
    // Names match case-insensitively; an identifier that matches none falls through to the error
    // below.
    if (entry.value.tag() == ValueTag::Ident) {
        for (int i = 0; i < kindNames.size(); ++i)
            if (kindNames.at(i).compare(entry.value.toText(), Qt::CaseInsensitive) == 0)
                return quint8(i);
    } else if (entry.value.isInteger() && entry.value.toInteger() >= 0
               && entry.value.toInteger() <= 255) {
        return quint8(entry.value.toInteger());
    }
    fail(line, QStringLiteral("DataSet deve ser None, Query, Table ou um número de 0 a 255"));
}

} // namespace

QString ReportFileText::toText(const ReportFileContents &contents)
{
    QString out;
    const quint8 kind = contents.dataSetKind;
    const auto entry = [&out](const char *name, const StreamValue &value) {
        RecordTextWriter::writeProperty(out, {QString::fromLatin1(name), value}, 0);
    };
    // Kind bytes above 2 are written as a number, so toKind reads the same byte back.
    entry("DataSet", kind < kindNames.size() ? StreamValue::ident(kindNames.at(kind))
                                             : StreamValue::integer(kind));
    if (kind == ReportFileDataSet::QueryDataSet) {
        entry("DatabaseName", StreamValue::text(contents.databaseName));
        entry("SQL", textList(contents.sql));
        // Blobs stored by setDataSet always pass this test; blobs that fail it are all written
        // out, so no differing copy is lost.
        if (copiesAreEqual(contents.filterBlobs)) {
            QList<QStringList> columns;
            for (qsizetype c = 0; c < FilterGrid::ColumnCount; ++c)
                columns << contents.filterBlobs.at(c * FilterGrid::RowCount);
            entry("FilterColumns", listOfLists(columns));
        } else {
            QList<QStringList> blobs = contents.filterBlobs;
            // Pads a shorter list with empty lists so the entry always has 36 items, the number
            // fromText requires.
            blobs.resize(ReportFileContents::filterBlobCount);
            entry("FilterBlobs", listOfLists(blobs));
        }
        entry("SpareFilterRow", textList(contents.spareFilterRow));
    } else if (kind == ReportFileDataSet::TableDataSet) {
        entry("DatabaseName", StreamValue::text(contents.databaseName));
        entry("TableName", StreamValue::text(contents.tableName));
    }
    RecordTextWriter::writeRecord(out, contents.report, 0);
    return out;
}

ReportFileContents ReportFileText::fromText(const QString &text)
{
    stream::RecordTextReader reader(text);
    ReportFileContents contents;
    bool kindGiven = false;
    // Entries are read until the reader reaches the report record; a repeated entry overwrites the
    // earlier value.
    while (!reader.atRecord()) {
        const int line = reader.line();
        if (reader.atEnd())
            fail(line, QStringLiteral("falta o objeto do relatório"));
        const PropertyEntry entry = reader.readProperty();
        const QString &name = entry.name;
        const auto is = [&name](const char *expected) {
            return name.compare(QLatin1StringView(expected), Qt::CaseInsensitive) == 0;
        };
        if (is("DataSet")) {
            contents.dataSetKind = toKind(entry, line);
            kindGiven = true;
        } else if (is("DatabaseName")) {
            contents.databaseName = entryText(entry, line);
        } else if (is("TableName")) {
            // Entries meant for another kind, such as TableName with a Query, are stored here but
            // toBytes does not write them.
            contents.tableName = entryText(entry, line);
        } else if (is("SQL")) {
            contents.sql = toTexts(entry.value, name, line);
        } else if (is("SpareFilterRow")) {
            contents.spareFilterRow = toTexts(entry.value, name, line);
        } else if (is("FilterBlobs")) {
            contents.filterBlobs = toLists(entry, ReportFileContents::filterBlobCount, line);
        } else if (is("FilterColumns")) {
            // Each of the four columns is repeated nine times, giving the same 36 blobs that
            // setDataSet stores.
            contents.filterBlobs.clear();
            for (const QStringList &column : toLists(entry, FilterGrid::ColumnCount, line))
                for (int copy = 0; copy < FilterGrid::RowCount; ++copy)
                    contents.filterBlobs << column;
        } else {
            fail(line, QStringLiteral("entrada desconhecida %1").arg(name));
        }
    }
    // DataSet is the only required entry; the others default to empty.
    if (!kindGiven)
        fail(reader.line(), QStringLiteral("falta a entrada DataSet"));
    // Gives a query that has no filter entry 36 empty blobs; when a filter entry is present,
    // toLists has already fixed the count.
    if (contents.dataSetKind == ReportFileDataSet::QueryDataSet)
        contents.filterBlobs.resize(ReportFileContents::filterBlobCount);
    contents.report = reader.readRecord();
    reader.expectEnd();
    return contents;
}

} // namespace vq
