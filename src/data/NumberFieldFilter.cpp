/*
 * Event filter for number fields: it lets digits and the decimal separator through and swallows
 * other printable characters and the clipboard shortcuts.
 */
#include "data/NumberFieldFilter.h"

#include <QKeyEvent>
#include <QLocale>

namespace vq {

NumberFieldFilter::NumberFieldFilter(QObject *parent) : QObject(parent) {}

bool NumberFieldFilter::accepts(const QString &typed, QChar decimalSeparator)
{
    // An empty text passes. With ',' as separator "3,5" passes, while "-" or "e" does not.
    for (QChar ch : typed)
        if (!(ch >= u'0' && ch <= u'9') && ch != decimalSeparator)
            return false;
    return true;
}

bool NumberFieldFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Returning true eats the event, so the field never sees these shortcuts.
    if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut)
        || key->matches(QKeySequence::Copy))
        return true;
    const QString typed = key->text();
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return false; // editing and navigation keys
    const QString separator = QLocale().decimalPoint();
    // Only the first character of the locale's separator counts; an empty one falls back to '.'.
    return !accepts(typed, separator.isEmpty() ? QChar(u'.') : separator.at(0));
}

} // namespace vq
