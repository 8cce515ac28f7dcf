#pragma once

#include "kernel/FieldKind.h"

#include <QString>
#include <QVariant>

namespace vq {

// A dataset as the expression evaluator sees it: a named list of fields with the values of the
// current record. Engine datasets are seen through DataSetFieldSource; tests and benchmarks use
// MemoryFieldSource. The evaluator keeps raw pointers to its sources and the field indexes it
// found while prepared, so a source must outlive the evaluators prepared with it and keep its
// field list unchanged while they are prepared. Never throws. Integer kinds evaluate to
// integers, float kinds to floats, Date and DateTime to their display text; Time, Memo, Blob,
// Graphic and Other evaluate to the error "Field X is of unknown type".
class FieldSource
{
public:
    virtual ~FieldSource() = default;

    // The dataset's component name; expressions write "NAME.FIELD" (letter case ignored).
    virtual QString sourceName() const = 0;
    // Index of the field called name, letter case ignored; -1 when there is none.
    virtual int fieldIndex(const QString &name) const = 0;
    virtual QString fieldName(int index) const = 0;
    // Other for an index out of range.
    virtual FieldKind fieldKind(int index) const = 0;
    // The current record's value: an integer type for the integer kinds, double for the float
    // kinds, bool, QString, QDate or QDateTime; a null QVariant for an empty field.
    virtual QVariant fieldValue(int index) const = 0;
    // The text the field shows; expressions use it for Date and DateTime fields. The default
    // formats a QDate or QDateTime value with dateText()/dateTimeText().
    virtual QString fieldDisplayText(int index) const;
};

} // namespace vq
