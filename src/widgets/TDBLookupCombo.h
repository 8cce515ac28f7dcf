#pragma once

#include <QComboBox>

namespace vq {

// A list-only drop-down over one column of a table model (rows are looked up by that column's
// text). Its value is the chosen row's text, empty when no row is chosen. valueChanged fires
// only for an effective change, so two boxes that set each other settle at once.
class TDBLookupCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit TDBLookupCombo(QWidget *parent = nullptr);

    // Shows `column` of `model` (not owned); the value is cleared.
    void setLookupSource(QAbstractItemModel *model, int column);

    QString value() const;
    // Chooses the row whose text equals `value` without regard to letter case; no such row
    // (or an empty value) leaves no row chosen.
    void setValue(const QString &value);

signals:
    void valueChanged(const QString &value);

private:
    QString m_value;
};

} // namespace vq
