/*
 * Replaces each character with a code up to 0xFF by the complement of its code minus the key,
 * working on a copy.
 */
#include "shell/ScrambleText.h"

namespace vq {

QString scrambleText(const QString &text, quint8 key)
{
    QString result = text;
    for (QChar &ch : result) {
        const char16_t code = ch.unicode();
        if (code <= 0xFF)
            ch = QChar(char16_t(quint8(~quint8(code - key))));
    }
    return result;
}

} // namespace vq
