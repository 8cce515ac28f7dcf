#pragma once

#include <QObject>

namespace vq {

// Keeps the number fields of a dialog to digits and the locale's decimal separator: any other
// character typed is discarded, as are the clipboard shortcuts. Editing keys (Backspace,
// Delete, arrows, Home, End, Tab) still work, so a typing mistake can be corrected.
class NumberFieldFilter : public QObject
{
    Q_OBJECT

public:
    explicit NumberFieldFilter(QObject *parent = nullptr);

    // Whether a typed text may reach the field.
    static bool accepts(const QString &typed, QChar decimalSeparator);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace vq
