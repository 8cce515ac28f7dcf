#pragma once

#include "dbe/FieldDef.h"

#include <QVariant>

namespace vq::dbe {

class DataSet;

// One field of an open dataset, reading the dataset's current record. Owned by the dataset;
// valid while it stays open (a new filter keeps the fields when their definitions stay).
class Field
{
public:
    Field(const DataSet *dataSet, int index, FieldDef def);

    const QString &name() const { return m_def.name; }
    FieldKind kind() const { return m_def.kind; }
    // Longest length of a string field as the driver reports it; 0 when unknown.
    int size() const { return m_def.size; }
    const FieldDef &def() const { return m_def; }
    int index() const { return m_index; }
    const DataSet *dataSet() const { return m_dataSet; }

    // The current record's value, of the kind's type (see FieldKind); a null QVariant for
    // NULL and when the dataset has no record.
    QVariant value() const;
    bool isNull() const;
    // As grids and printed reports show it (see displayText in FieldValues.h).
    QString displayText() const;
    // Locale-independent text: ISO dates, decimal points, true/false (see plainText).
    QString text() const;

private:
    const DataSet *m_dataSet;
    int m_index;
    FieldDef m_def;
};

} // namespace vq::dbe
