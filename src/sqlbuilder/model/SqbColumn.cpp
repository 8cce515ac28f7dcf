/*
 * Converts column settings to the texts of the grid cells and back. The sort and function texts
 * are lists indexed by enum value, so their order must match the enum declarations, with None as
 * the empty string at index 0. The reverse functions accept only exact texts and return nullopt
 * for anything else.
 */
#include "sqlbuilder/model/SqbColumn.h"

#include <QStringList>

namespace vq {

namespace {

const QStringList &sortTexts()
{
    static const QStringList texts{QString(), QStringLiteral("Asc"), QStringLiteral("Desc")};
    return texts;
}

const QStringList &functionTexts()
{
    static const QStringList texts{QString(),
                                   QStringLiteral("Avg"),
                                   QStringLiteral("Count"),
                                   QStringLiteral("Max"),
                                   QStringLiteral("Min"),
                                   QStringLiteral("Sum")};
    return texts;
}

} // namespace

QString shownText(bool shown)
{
    return shown ? QStringLiteral("Exibir") : QString();
}

QString sortText(SqbSort sort)
{
    // The enum value is the list index; for example, SqbSort::Desc is 2 and gives "Desc".
    return sortTexts().at(static_cast<int>(sort));
}

QString functionText(SqbFunction function)
{
    return functionTexts().at(static_cast<int>(function));
}

QString groupText(bool grouped)
{
    return grouped ? QStringLiteral("Grupo") : QString();
}

// An empty cell means false and exactly "Exibir" means true. The match is case-sensitive, so
// "exibir" gives nullopt.
std::optional<bool> shownFromText(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (text == shownText(true))
        return true;
    return std::nullopt;
}

std::optional<SqbSort> sortFromText(const QString &text)
{
    // The position of an exact match is the enum value: "" gives None and "Desc" gives Desc, while
    // "asc" is not found and gives nullopt.
    const qsizetype i = sortTexts().indexOf(text);
    if (i < 0)
        return std::nullopt;
    return static_cast<SqbSort>(i);
}

std::optional<SqbFunction> functionFromText(const QString &text)
{
    // For example, "Count" is at index 2 and gives SqbFunction::Count.
    const qsizetype i = functionTexts().indexOf(text);
    if (i < 0)
        return std::nullopt;
    return static_cast<SqbFunction>(i);
}

std::optional<bool> groupFromText(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (text == groupText(true))
        return true;
    return std::nullopt;
}

} // namespace vq
