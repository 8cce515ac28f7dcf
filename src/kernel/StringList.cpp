/*
 * Keeps a line list that streams as one list-valued defined property. setText splits text into
 * lines, and every change goes through setLines, whose assignValue handles change notification.
 */
#include "kernel/StringList.h"

#include <QRegularExpression>

namespace vq {

const ClassInfo &StringList::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TStrings"), nullptr);
    return info;
}

QList<DefinedProperty> StringList::definedProperties()
{
    // Reading turns the lines into a QVariantList and writing turns each item back into a string.
    // The third function leaves an empty list out of the stream.
    return {{QStringLiteral("Strings"),
             [this] {
                 QVariantList items;
                 for (const QString &line : m_lines)
                     items.append(line);
                 return QVariant(items);
             },
             [this](const QVariant &value) {
                 QStringList lines;
                 for (const QVariant &item : value.toList())
                     lines.append(item.toString());
                 setLines(lines);
             },
             [this] { return !m_lines.isEmpty(); }}};
}

void StringList::setText(const QString &text)
{
    // Empty text gives no lines at all, not one empty line.
    if (text.isEmpty()) {
        setLines({});
        return;
    }
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    // For example, "a\r\nb\n" splits into "a", "b", "" and ends up as two lines, while "\n" ends
    // up as one empty line.
    QStringList lines = text.split(lineBreak);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast(); // a final line break ends the last line, it does not start one
    setLines(lines);
}

void StringList::append(const QString &line)
{
    // Changes the list in place, bypassing assignValue, so it must raise changed() itself.
    m_lines.append(line);
    changed();
}

} // namespace vq
