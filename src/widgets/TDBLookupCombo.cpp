/*
 * A read-only combo box that shows one column of a lookup model and tracks its current item's text
 * as a value. It emits valueChanged only when that text changes.
 */
#include "widgets/TDBLookupCombo.h"

#include <QAbstractItemModel>

namespace vq {

TDBLookupCombo::TDBLookupCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        const QString now = index < 0 ? QString() : itemText(index);
        if (now == m_value)
            return;
        m_value = now;
        emit valueChanged(m_value);
    });
}

void TDBLookupCombo::setLookupSource(QAbstractItemModel *model, int column)
{
    setModel(model);
    setModelColumn(column);
    // Starts with nothing selected, so the value becomes empty.
    setCurrentIndex(-1);
}

QString TDBLookupCombo::value() const
{
    return m_value;
}

void TDBLookupCombo::setValue(const QString &value)
{
    int row = -1;
    // The match is case-insensitive and the first match wins; an empty or unmatched value clears
    // the selection.
    if (!value.isEmpty())
        for (int i = 0; i < count() && row < 0; ++i)
            if (itemText(i).compare(value, Qt::CaseInsensitive) == 0)
                row = i;
    setCurrentIndex(row);
}

} // namespace vq
