/*
 * Reports, through the warn callback, each font family that the system resolves to a different
 * family, at most once per FontNotes object. Only text items are checked, and nothing is done when
 * no callback is set.
 */
#include "export/common/FontNotes.h"

#include <QFontInfo>

namespace vq {

FontNotes::FontNotes(std::function<void(const QString &)> warn) : m_warn(std::move(warn)) {}

void FontNotes::check(const Page &page)
{
    if (!m_warn)
        return;
    for (const PageItem &item : page.items()) {
        const auto *text = std::get_if<PageText>(&item);
        if (!text)
            continue;
        const QString family = text->font.family();
        // A family is remembered before it is compared, so it is looked up at most once, whether
        // or not it was replaced.
        if (family.isEmpty() || m_checkedFamilies.contains(family))
            continue;
        m_checkedFamilies.insert(family);
        // The family the font database actually gives for the request (fontconfig's choice).
        const QString used = QFontInfo(text->font).family();
        if (used.compare(family, Qt::CaseInsensitive) != 0)
            m_warn(QStringLiteral("A fonte \"%1\" não está instalada; usada \"%2\".")
                       .arg(family, used));
    }
}

} // namespace vq
