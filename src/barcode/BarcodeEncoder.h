#pragma once

#include "barcode/BarcodeEnums.h"
#include "barcode/BarcodeTable.h"
#include "barcode/TBarcodeSymbol.h"

#include <QString>
#include <QStringView>

namespace vq {
namespace barcode {

// Turns a barcode's text into its working text and symbol sequences, with no device
// involved. Every encoding starts again from the text given to prepareText(), so check
// characters and substitutions never accumulate.
class BarcodeEncoder
{
public:
    explicit BarcodeEncoder(TBarcodeStyle style = bsCode39);

    TBarcodeStyle style() const { return m_style; }
    // Also selects the style's table.
    void setStyle(TBarcodeStyle style);
    const BarcodeTable &table() const { return *m_table; }

    // The three steps in order; encodeText() only after checkText() returned true.
    // Sets the working text from text: Codabar start/stop completion, Code 128 set C
    // padding to whole digit pairs, EAN/UPC filling or cutting to the style's length.
    void prepareText(const QString &text);
    // True when the working text can be encoded. With boCheckCRC it validates the working
    // text and completes or corrects its check character in place; without, it returns
    // true and changes nothing.
    bool checkText(TBarcodeOptions options);
    // Fills symbols() and addOnSymbols(). May change the working text (EAN non-digits
    // become "0"; Interleaved 2 of 5 gains a leading "0" to make whole digit pairs) and
    // shortens addOn to 2 or 5 digits for EAN-13 and UPC-A.
    void encodeText(QString &addOn);

    // All three steps; false (and empty sequences) when the text cannot be encoded.
    bool encode(const QString &text, QString &addOn, TBarcodeOptions options);

    const QString &workText() const { return m_workText; }
    const BarcodeSequence &symbols() const { return m_symbols; }
    // Entries of the UPC-E table; empty without an add-on.
    const BarcodeSequence &addOnSymbols() const { return m_addOnSymbols; }

    // Sum of the digits at positions 1, 3, 5 ... (odd) or 2, 4, 6 ... counted from the left
    // from 1; -1 when the text holds a non-digit anywhere.
    static int digitSum(QStringView text, bool oddPositions);
    // The check digit that gives the digits weights 3, 1, 3 ... from the rightmost one:
    // (10 - weighted sum mod 10) mod 10; -1 when text holds a non-digit.
    static int mod10CheckDigit(QStringView text);
    // The UPC-E parity digit: the check digit of the six digits expanded to UPC-A under the
    // number system; -1 unless digits are six digits.
    static int upcECheckDigit(int numberSystem, QStringView digits);

private:
    // An entry that may stand for a data character: guards, start and stop never do.
    const TBarcodeSymbol *dataSymbol(QStringView key) const;
    // Sum of the values of the characters of text, each weighted by 1 or, when weighted,
    // by its position counted from 1; -1 when a character is no data character.
    qint64 valueSum(QStringView text, bool weighted) const;
    BarcodeSymbolRef ref(const QString &key) const;
    BarcodeSymbolRef refByValue(int value) const;

    bool checkCode39();
    bool checkCode128();
    bool checkInterleaved();
    bool checkCodabar();
    bool checkEanUpc();

    void encodeCode128();
    void encodeInterleaved();
    void encodeEan();
    void encodeUpcE();
    void encodeAddOn(QString &addOn);

    TBarcodeStyle m_style;
    const BarcodeTable *m_table;
    QString m_workText;
    BarcodeSequence m_symbols;
    BarcodeSequence m_addOnSymbols;
};

} // namespace barcode
} // namespace vq
