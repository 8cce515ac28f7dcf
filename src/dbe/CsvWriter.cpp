#include "dbe/CsvWriter.h"

#include "dbe/DbeError.h"
#include "dbe/FieldValues.h"
#include "kernel/SaveFile.h"

#include <QSaveFile>
#include <QStringConverter>

namespace vq::dbe {

QString CsvWriter::quoted(const QString &text)
{
    const bool edgeBlank = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    const bool needsQuotes = edgeBlank || text.contains(u',') || text.contains(u'"')
                             || text.contains(u'\n') || text.contains(u'\r')
                             || text.contains(u';') || text.contains(u'\t');
    if (!needsQuotes)
        return text;
    QString escaped = text;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

void CsvWriter::writeLine(const QStringList &texts)
{
    m_out << texts.join(u',') << "\r\n";
}

void CsvWriter::writeHeader(const QList<FieldDef> &fields)
{
    QStringList names;
    for (const FieldDef &f : fields)
        names << quoted(f.name);
    writeLine(names);
}

void CsvWriter::writeRow(const QList<FieldDef> &fields, const QList<QVariant> &values)
{
    QStringList texts;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        if (v.isNull() || !v.isValid()) {
            texts << QString();
            continue;
        }
        const FieldKind kind = i < fields.size() ? fields.at(i).kind : FieldKind::String;
        const QString text = plainText(kind, v);
        texts << (text.isEmpty() ? QStringLiteral("\"\"") : quoted(text));
    }
    writeLine(texts);
}

void writeCsvFile(const QString &path, const QList<FieldDef> &fields,
                  const std::function<bool(QList<QVariant> &values)> &rows)
{
    QSaveFile file(path);
    if (!openUnbuffered(file))
        throw DbeError(QStringLiteral("Não é possível criar o arquivo \"%1\"").arg(path),
                       file.errorString());
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    CsvWriter writer(out);
    writer.writeHeader(fields);
    QList<QVariant> values;
    while (rows(values))
        writer.writeRow(fields, values);
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit())
        throw DbeError(QStringLiteral("Não é possível gravar o arquivo \"%1\"").arg(path),
                       file.errorString());
}

} // namespace vq::dbe
