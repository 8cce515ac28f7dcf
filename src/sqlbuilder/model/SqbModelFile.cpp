/*
 * Turns a SqbFileContent into the bytes of a builder model file and back, and reads and writes
 * such files on disk. toBytes builds the lines section by section with fieldLine and flag, and
 * checkWritable refuses texts that would break the field or line structure. fromBytes walks the
 * same sections in the same order through the nextLine, expectSection and fail lambdas, while
 * FieldReader splits each line into checked fields. read checks the signature and size before
 * handing the whole file to fromBytes, and write hands the result of toBytes to a QSaveFile. Every
 * error leaves as a VortiqError whose message names the file and, for damage, the line.
 */
#include "sqlbuilder/model/SqbModelFile.h"

#include "kernel/SaveFile.h"
#include "kernel/TextDecoding.h"
#include "kernel/VortiqError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <functional>

namespace vq {

namespace {

// Compared exactly with the first line in fromBytes, and with the file's first bytes in read.
const QString signature = QStringLiteral("# SQLBuilder");
const QString warning = QStringLiteral("# Não alterar este arquivo !");
const QString optionsSection = QStringLiteral("[Options]");
const QString databaseSection = QStringLiteral("[Database]");
const QString tablesSection = QStringLiteral("[Tables]");
const QString linksSection = QStringLiteral("[Links]");
const QString columnsSection = QStringLiteral("[Columns]");
const QString endSection = QStringLiteral("[End]");

// Model files larger than this are not builder models; refusing them keeps a stray pick of a
// huge file from filling memory.
constexpr qint64 maxFileSize = qint64{16} * 1024 * 1024;

// Joins the fields with commas and ends the line with ';': {"a", "b"} gives "a,b;", which
// FieldReader reads back as the same two fields.
QString fieldLine(const QStringList &fields)
{
    return fields.join(u',') + u';';
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

void checkWritable(const QString &value)
{
    // Any of these four characters would split a field or a line when read back, so a value
    // holding one of them is refused before anything is written.
    static const QString forbidden = QStringLiteral(",;\r\n");
    for (QChar c : value)
        if (forbidden.contains(c))
            throw VortiqError(QStringLiteral("O texto \"%1\" contém vírgula, ponto e vírgula ou "
                                             "quebra de linha e não pode ser gravado no modelo.")
                                  .arg(value));
}

// Reads one line's fields the way the file defines them: each value runs to the next ",", or,
// when there is none, to the next ";". A missing final ";" is forgiven.
class FieldReader
{
public:
    FieldReader(QString line, std::function<void(const QString &)> fail)
        : m_line(std::move(line)), m_fail(std::move(fail))
    {
    }

    bool atEnd() const { return m_pos >= m_line.size(); }

    // Reads on from a position rather than cutting the line, so a line of a million ticks
    // stays linear.
    QString text(const char *what)
    {
        // The fail callback from fromBytes throws, so there a missing field ends the read here.
        if (atEnd())
            m_fail(QStringLiteral("falta o campo %1").arg(QString::fromUtf8(what)));
        // Example on "a,b;": the first call finds the comma at 1 and returns "a" with m_pos 2. The
        // second finds no comma, cuts at the ';' at 3 and returns "b", and m_pos 4 equals the
        // size, so atEnd holds. Without the ';' the cut falls at the size and m_pos goes one past
        // it, which atEnd also accepts.
        qsizetype cut = m_line.indexOf(u',', m_pos);
        if (cut < 0)
            cut = m_line.indexOf(u';', m_pos);
        if (cut < 0)
            cut = m_line.size();
        QString value = m_line.mid(m_pos, cut - m_pos);
        m_pos = cut + 1;
        return value;
    }

    int number(const char *what, int minimum, int maximum)
    {
        const QString t = text(what);
        bool ok = false;
        // Spaces around the number are accepted. Anything else, or a value outside
        // minimum..maximum, fails with the text as found.
        const int value = t.trimmed().toInt(&ok);
        if (!ok || value < minimum || value > maximum)
            m_fail(QStringLiteral("número inválido \"%1\" em %2").arg(t, QString::fromUtf8(what)));
        return value;
    }

    // Only "0" and "1" pass, through number's range check.
    bool boolean(const char *what) { return number(what, 0, 1) == 1; }

    void end()
    {
        // Called after a line's last expected field, so a line with more fields than its kind has
        // counts as damage rather than being dropped.
        if (!atEnd())
            m_fail(QStringLiteral("campos a mais: \"%1\"").arg(m_line.mid(m_pos)));
    }

private:
    QString m_line;
    qsizetype m_pos = 0;
    std::function<void(const QString &)> m_fail;
};

// Bounds the window and box coordinates, and also the item indexes and column numbers read from
// the file.
constexpr int maxCoordinate = 1000000;

} // namespace

QString SqbModelFile::notAModelMessage(const QString &fileName)
{
    return QStringLiteral("Arquivo %1 não é um Vortiq.").arg(fileName);
}

QByteArray SqbModelFile::toBytes(const SqbFileContent &content)
{
    QStringList lines{signature, warning, optionsSection};
    const SqbFileContent::Window &w = content.window;
    // A maximized window is written as the single field "+", which fromBytes recognises with or
    // without its ';'.
    if (w.maximized)
        lines.append(QStringLiteral("+"));
    else
        lines.append(fieldLine({QString::number(w.top), QString::number(w.left),
                                QString::number(w.height), QString::number(w.width)}));
    lines.append(fieldLine({flag(w.tablesShown), QString::number(w.tablesWidth), flag(w.pagesShown),
                            QString::number(w.pagesHeight)}));
    lines.append(databaseSection);
    checkWritable(content.databaseName);
    lines.append(fieldLine({content.databaseName, flag(content.showSystemTables)}));
    lines.append(tablesSection);
    for (const SqbFileContent::Table &t : content.tables) {
        checkWritable(t.name);
        // The top (y) is written before the left (x); fromBytes rebuilds the point as QPoint(left,
        // top).
        QStringList fields{t.name, QString::number(t.position.y()),
                           QString::number(t.position.x())};
        // One 0 or 1 for each item of the box, as many as it has, ends the line.
        for (bool tick : t.ticks)
            fields.append(flag(tick));
        lines.append(fieldLine(fields));
    }
    lines.append(linksSection);
    for (const SqbFileContent::Link &l : content.links)
        lines.append(
            fieldLine({l.table1, QString::number(l.item1), l.table2, QString::number(l.item2),
                       QString::number(l.operatorIndex), QString::number(l.joinType)}));
    lines.append(columnsSection);
    for (const SqbFileContent::Column &c : content.columns) {
        checkWritable(c.column.field);
        checkWritable(c.column.table);
        lines.append(fieldLine({QString::number(c.number), c.column.field, c.column.table,
                                shownText(c.column.shown), sortText(c.column.sort),
                                functionText(c.column.function), groupText(c.column.grouped)}));
    }
    lines.append(endSection);

    // Every line, the last included, ends with CR LF.
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // Latin-1 is chosen only when all characters are at most 0xff, so nothing is lost; one wider
    // character makes the whole file UTF-8.
    for (QChar c : text)
        if (c.unicode() > 0xff)
            return text.toUtf8();
    return text.toLatin1();
}

SqbFileContent SqbModelFile::fromBytes(const QByteArray &bytes, const QString &fileName)
{
    // Editors may add a byte-order mark or end lines with CR alone.
    const QByteArrayView mark("\xEF\xBB\xBF");
    QString text = decodeUtf8OrLatin1(QByteArrayView(bytes).startsWith(mark)
                                          ? QByteArrayView(bytes).sliced(mark.size())
                                          : QByteArrayView(bytes));
    // CR LF is replaced first and lone CR second, so a CR LF pair becomes one line break, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast(); // the last line's own end

    if (lines.isEmpty() || lines.first() != signature)
        throw VortiqError(notAModelMessage(fileName));

    int lineNo = 2; // the line being read, counted from 1
    auto fail = [&](const QString &detail) {
        throw VortiqError(QStringLiteral("Arquivo %1 danificado na linha %2: %3.")
                              .arg(fileName)
                              .arg(lineNo)
                              .arg(detail));
    };
    auto nextLine = [&](const char *what) -> QString {
        // Blank lines carry nothing; skipping them forgives hand-edited files.
        while (++lineNo <= lines.size() && lines.at(lineNo - 1).trimmed().isEmpty()) {}
        // At the end of the text, lineNo goes back to the last line so that the message names a
        // line that exists.
        if (lineNo > lines.size()) {
            lineNo = lines.size();
            fail(QStringLiteral("o arquivo termina antes de %1").arg(QString::fromUtf8(what)));
        }
        return lines.at(lineNo - 1);
    };
    auto expectSection = [&](const QString &section) {
        const QString line = nextLine(section.toLatin1().constData()).trimmed();
        if (line != section)
            fail(QStringLiteral("esperava %1 e encontrou \"%2\"").arg(section, line));
    };

    SqbFileContent content;
    expectSection(optionsSection);
    {
        const QString line = nextLine("a posição da janela").trimmed();
        SqbFileContent::Window &w = content.window;
        // The maximized form is tested on the trimmed line before any field is parsed.
        if (line == u'+' || line == QStringLiteral("+;")) {
            w.maximized = true;
        } else {
            FieldReader r(line, fail);
            w.top = r.number("topo", -maxCoordinate, maxCoordinate);
            w.left = r.number("esquerda", -maxCoordinate, maxCoordinate);
            w.height = r.number("altura", 0, maxCoordinate);
            w.width = r.number("largura", 0, maxCoordinate);
            r.end();
        }
        FieldReader r(nextLine("as opções de exibição"), fail);
        w.tablesShown = r.boolean("tabelas exibidas");
        w.tablesWidth = r.number("largura das tabelas", 0, maxCoordinate);
        w.pagesShown = r.boolean("guias exibidas");
        w.pagesHeight = r.number("altura das guias", 0, maxCoordinate);
        r.end();
    }
    expectSection(databaseSection);
    {
        FieldReader r(nextLine("o banco de dados"), fail);
        content.databaseName = r.text("banco");
        content.showSystemTables = r.boolean("tabelas de sistema");
        r.end();
    }
    expectSection(tablesSection);
    // Table lines run until the [Links] line, and a file lacking it fails at its end with a
    // message naming [Links]. A table line needs a non-empty name and two coordinates; every
    // remaining field is read as a tick, so a line may carry any number of ticks, none included.
    for (QString line = nextLine("[Links]"); line.trimmed() != linksSection;
         line = nextLine("[Links]")) {
        FieldReader r(line, fail);
        SqbFileContent::Table t;
        t.name = r.text("tabela");
        if (t.name.isEmpty())
            fail(QStringLiteral("nome de tabela vazio"));
        const int top = r.number("topo", -maxCoordinate, maxCoordinate);
        const int left = r.number("esquerda", -maxCoordinate, maxCoordinate);
        t.position = QPoint(left, top);
        while (!r.atEnd())
            t.ticks.append(r.boolean("marca"));
        content.tables.append(t);
    }
    for (QString line = nextLine("[Columns]"); line.trimmed() != columnsSection;
         line = nextLine("[Columns]")) {
        FieldReader r(line, fail);
        SqbFileContent::Link l;
        l.table1 = r.text("tabela 1");
        l.item1 = r.number("item 1", 0, maxCoordinate);
        l.table2 = r.text("tabela 2");
        l.item2 = r.number("item 2", 0, maxCoordinate);
        // Only the operator and join type have fixed ranges here. The item indexes are bounded
        // only by maxCoordinate and are checked against the boxes when SqbSession::apply uses the
        // content.
        l.operatorIndex = r.number("operador", 0, 5);
        l.joinType = r.number("tipo de ligação", 0, 3);
        r.end();
        content.links.append(l);
    }
    for (QString line = nextLine("[End]"); line.trimmed() != endSection; line = nextLine("[End]")) {
        FieldReader r(line, fail);
        SqbFileContent::Column c;
        // Column numbers start at 1; SqbSession::apply turns them into grid positions.
        c.number = r.number("número da coluna", 1, maxCoordinate);
        c.column.field = r.text("campo");
        c.column.table = r.text("tabela");
        const QString row2 = r.text("Exibir");
        const QString row3 = r.text("Organizar");
        const QString row4 = r.text("Função");
        const QString row5 = r.text("Grupo");
        r.end();
        const auto shown = shownFromText(row2);
        const auto sort = sortFromText(row3);
        const auto function = functionFromText(row4);
        const auto grouped = groupFromText(row5);
        // All four texts are converted before any is stored, and a single unknown text fails the
        // whole file with the line as written.
        if (!shown || !sort || !function || !grouped)
            fail(QStringLiteral("valor de coluna inválido em \"%1\"").arg(line));
        c.column.shown = *shown;
        c.column.sort = *sort;
        c.column.function = *function;
        c.column.grouped = *grouped;
        content.columns.append(c);
    }
    return content;
}

SqbFileContent SqbModelFile::read(const QString &path)
{
    const QString fullName = QFileInfo(path).absoluteFilePath();
    QFile file(path);
    if (!file.exists())
        throw VortiqError(QStringLiteral("Arquivo %1 não encontrado.").arg(fullName));
    if (!file.open(QIODevice::ReadOnly))
        throw VortiqError(QStringLiteral("Não é possível abrir o arquivo %1: %2.")
                              .arg(fullName, file.errorString()));
    // The signature decides first, so that any other file gets the not-a-model message.
    QByteArray first = file.read(signature.size() + 5);
    // The signature.size() + 5 bytes, 17 here, leave room for a 3-byte mark and a 2-byte CR LF
    // after the 12-character signature.
    if (first.startsWith("\xEF\xBB\xBF"))
        first.remove(0, 3);
    // Cuts at the first CR and then at the first LF, so CR LF, lone CR and lone LF endings all
    // leave just the start of the first line.
    for (const char end : {'\r', '\n'})
        if (const qsizetype at = first.indexOf(end); at >= 0)
            first.truncate(at);
    if (first != signature.toLatin1())
        throw VortiqError(notAModelMessage(fullName));
    // The size is checked only after the signature, so a large file that is not a model still gets
    // the not-a-model message.
    if (file.size() > maxFileSize)
        throw VortiqError(
            QStringLiteral("Arquivo %1 é grande demais para um modelo.").arg(fullName));
    // Rewinds past the bytes already read so that fromBytes sees the whole file, mark included,
    // and checks the signature again.
    file.seek(0);
    return fromBytes(file.readAll(), fullName);
}

void SqbModelFile::write(const QString &path, const SqbFileContent &content)
{
    // The bytes are built first, so a value refused by checkWritable throws before any file is
    // opened.
    const QByteArray bytes = toBytes(content);
    QSaveFile file(path);
    // A short write or a failed commit counts as failure too, and errorString supplies the reason
    // for the message.
    if (!openUnbuffered(file) || file.write(bytes) != bytes.size() || !file.commit())
        throw VortiqError(QStringLiteral("Não é possível gravar o arquivo %1: %2.")
                              .arg(QFileInfo(path).absoluteFilePath(), file.errorString()));
}

} // namespace vq
