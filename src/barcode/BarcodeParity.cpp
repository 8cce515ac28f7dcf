/*
 * Maps a selecting digit to a parity row by indexing fixed string tables. Callers must pass an
 * index the table holds: 0 to 9, or 0 to 3 for the two-digit add-on.
 */
#include "barcode/BarcodeParity.h"

namespace vq {
namespace barcode {

namespace {

const char *const ean13Rows[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                   "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// Number system 0; number system 1 is the complement of each row.
const char *const upcERows[10] = {"EEEOOO", "EEOEOO", "EEOOEO", "EEOOOE", "EOEEOO",
                                  "EOOEEO", "EOOOEE", "EOEOEO", "EOEOOE", "EOOEOE"};
const char *const addOn2Rows[4] = {"OO", "OE", "EO", "EE"};
const char *const addOn5Rows[10] = {"EEOOO", "EOEOO", "EOOEO", "EOOOE", "OEEOO",
                                    "OOEEO", "OOOEE", "OEOEO", "OEOOE", "OOEOE"};

} // namespace

QString ean13ParityRow(int leadingDigit)
{
    return QString::fromLatin1(ean13Rows[leadingDigit]);
}

QString upcEParityRow(int numberSystem, int checkDigit)
{
    QString row = QString::fromLatin1(upcERows[checkDigit]);
    // Number system 1 swaps every "E" and "O" of the system 0 row; any other number system gets
    // the row unchanged.
    if (numberSystem == 1) {
        for (QChar &c : row)
            c = c == u'E' ? u'O' : u'E';
    }
    return row;
}

QString addOn2ParityRow(int numberMod4)
{
    return QString::fromLatin1(addOn2Rows[numberMod4]);
}

QString addOn5ParityRow(int checkDigit)
{
    return QString::fromLatin1(addOn5Rows[checkDigit]);
}

} // namespace barcode
} // namespace vq
