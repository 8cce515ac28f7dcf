#pragma once

#include "kernel/stream/ObjectRecord.h"

#include <QString>

namespace vq::stream {

// Writes object records in the readable text form of component streams:
//
//   object Report: TNotifyReport
//     Font.Name = 'Arial'
//     Options = [FirstPageHeader, LastPageFooter]
//     Lines.Strings = (
//       'first'
//       'second'#9'tabbed')
//     Picture.Data = {
//       0754426974...}
//     Items = <
//       item
//         Width = 3
//       end>
//     object VQBand1: TVQBand
//       ...
//     end
//   end
//
// Texts are quoted ('' for a quote, #n for control characters, long ones continued with +);
// Extended values print as decimals with a point or exponent, Single, Currency and Date with
// the suffixes s, c and d; values a decimal cannot give back exactly print their bits, as
// Extended(hex), Single(hex) or Date(hex). RecordTextReader reads this form back.
class RecordTextWriter
{
public:
    static QString toText(const ObjectRecord &record);
    // Appends the record's lines at the given indentation (spaces).
    static void writeRecord(QString &out, const ObjectRecord &record, int indent);
    // A "Name = value" line (and the value's continuation lines).
    static void writeProperty(QString &out, const PropertyEntry &entry, int indent);
    // The value as it follows "Name = "; `indent` is that line's indentation.
    static QString valueText(const StreamValue &value, int indent = 0);
    static QString quoted(const QString &text, int indent = 0);
};

} // namespace vq::stream
