#pragma once

#include "engine/page/Page.h"

#include <QSet>
#include <QString>

#include <functional>

namespace vq {

// Says once per family when a page asks for a font this machine does not have, naming the
// one that stands in for it, so an export that looks different says why.
class FontNotes
{
public:
    explicit FontNotes(std::function<void(const QString &)> warn);

    void check(const Page &page);

private:
    std::function<void(const QString &)> m_warn;
    QSet<QString> m_checkedFamilies;
};

} // namespace vq
