/*
 * Builds the text from the value's decimal digits and point position. The exponent of the first
 * digit picks scientific, leading-zero or plain notation.
 */
#include "engine/expr/GeneralNumberFormat.h"

#include "engine/expr/DecimalDigits.h"

#include <QLocale>

#include <cmath>

namespace vq {

QString formatGeneralNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    const DecimalDigits d = DecimalDigits::fromDouble(value);
    if (d.isZero())
        return QStringLiteral("0");
    const QString point = QLocale().decimalPoint();
    const QString digits = QString::fromLatin1(d.digits().data(), d.digits().size());
    // Digits "15" with point position 21 give exponent 20, which is past 14, so the text is
    // "1.5E20".
    const int exponent = d.pointPosition() - 1;
    QString text = value < 0 ? QStringLiteral("-") : QString();
    if (exponent < -5 || exponent >= 15) {
        text += digits.left(1);
        if (digits.size() > 1)
            text += point + digits.mid(1);
        text += QLatin1Char('E') + QString::number(exponent);
    } else if (d.pointPosition() <= 0) {
        // Here the point stands at or before the first digit. Digits "5" with point position -2
        // give "0", the separator, "00" and "5", that is 0.005.
        text += QLatin1Char('0') + point + QString(-d.pointPosition(), QLatin1Char('0')) + digits;
    } else {
        // Otherwise the digits before the point come first, then the separator and the rest only
        // when digits remain after the point.
        text += d.integerDigits(1);
        if (digits.size() > d.pointPosition())
            text += point + digits.mid(d.pointPosition());
    }
    return text;
}

} // namespace vq
