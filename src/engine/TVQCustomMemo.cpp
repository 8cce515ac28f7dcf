/*
 * Holds a memo's lines in a string list that reports every edit through textChanged(), and joins
 * them with carriage returns, both for the design surface and for printing.
 */
#include "engine/TVQCustomMemo.h"

namespace vq {

TVQCustomMemo::TVQCustomMemo(Component *owner) : TVQCustomLabel(owner)
{
    m_lines.setOnChange([this] { textChanged(); });
}

const ClassInfo &TVQCustomMemo::staticClassInfo()
{
    static const ClassInfo info(QStringLiteral("TVQCustomMemo"),
                                &TVQCustomLabel::staticClassInfo());
    return info;
}

PropertyInfo TVQCustomMemo::linesProperty()
{
    return publishedObject(QStringLiteral("Lines"), &TVQCustomMemo::lines);
}

QString TVQCustomMemo::designText() const
{
    // An empty memo shows its component name instead, so it stays visible while designing.
    if (m_lines.isEmpty())
        return name();
    return m_lines.lines().join(u'\r');
}

QString TVQCustomMemo::printText(const PrintContext &)
{
    return m_lines.lines().join(u'\r');
}

} // namespace vq
