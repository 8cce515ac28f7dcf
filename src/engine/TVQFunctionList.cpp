/*
 * Holds the report's named functions as two lists, names and expressions, matched by position, and
 * streams them as Strings and DATA. When Strings is read before DATA, setNames sizes the
 * expression list and setExpressions then requires one expression per name. Lookups ignore letter
 * case. Every change that alters the lists calls changed().
 */
#include "engine/TVQFunctionList.h"

#include "kernel/VortiqError.h"

namespace vq {

namespace {
// Packs the texts into a QVariantList of strings for streaming.
QVariant textList(const QStringList &texts)
{
    QVariantList list;
    for (const QString &text : texts)
        list.append(text);
    return list;
}

QStringList textsOf(const QVariant &value)
{
    QStringList texts;
    // Each list item is turned into text with toString.
    for (const QVariant &item : value.toList())
        texts.append(item.toString());
    return texts;
}
} // namespace

const ClassInfo &TVQFunctionList::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TVQFunctionList"), nullptr);
    return info;
}

QList<DefinedProperty> TVQFunctionList::definedProperties()
{
    // Strings is stored only when there are names; DATA's stored check always returns true.
    return {
        {QStringLiteral("Strings"), [this] { return textList(m_names); },
         [this](const QVariant &value) { setNames(textsOf(value)); },
         [this] { return !m_names.isEmpty(); }},
        {QStringLiteral("DATA"), [this] { return textList(m_expressions); },
         [this](const QVariant &value) { setExpressions(textsOf(value)); }, [] { return true; }}};
}

void TVQFunctionList::setNames(const QStringList &names)
{
    // The names replace the old ones outright, and the expressions are trimmed or padded to match.
    // For example, 3 names after 5 expressions keep the first 3 expressions, while 4 names after 2
    // expressions add 2 empty ones.
    m_names = names;
    // Expressions follow by position until DATA brings the real ones.
    while (m_expressions.size() > m_names.size())
        m_expressions.removeLast();
    while (m_expressions.size() < m_names.size())
        m_expressions.append(QString());
    changed();
}

void TVQFunctionList::setExpressions(const QStringList &expressions)
{
    if (expressions.isEmpty()) {
        // Names are left out of a stream when there are none; DATA then comes empty.
        m_names.clear();
        m_expressions.clear();
        changed();
        return;
    }
    // A count mismatch throws before anything is assigned, so the old expressions stay in place;
    // for example, 2 names with 3 expressions throws.
    if (expressions.size() != m_names.size())
        throw VortiqError(QStringLiteral("Lista de funções inválida: %1 nomes e %2 expressões")
                              .arg(m_names.size())
                              .arg(expressions.size()));
    m_expressions = expressions;
    changed();
}

int TVQFunctionList::indexOf(const QString &name) const
{
    // A linear scan where the first match ignoring case wins, so with duplicate names only the
    // earliest is found.
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TVQFunctionList::expression(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? QString() : m_expressions.at(i);
}

void TVQFunctionList::setFunction(const QString &name, const QString &expression)
{
    const int i = indexOf(name);
    // An unknown name is appended to both lists at once, which keeps them the same length.
    if (i < 0) {
        m_names.append(name);
        m_expressions.append(expression);
    } else {
        m_expressions[i] = expression;
    }
    changed();
}

bool TVQFunctionList::removeFunction(const QString &name)
{
    const int i = indexOf(name);
    if (i < 0)
        return false;
    m_names.removeAt(i);
    m_expressions.removeAt(i);
    changed();
    return true;
}

void TVQFunctionList::clear()
{
    // Clearing an empty list returns early, so changed() is not called.
    if (m_names.isEmpty())
        return;
    m_names.clear();
    m_expressions.clear();
    changed();
}

} // namespace vq
