/*
 * Turns a barcode's text into a sequence of table entries in three passes that share the working
 * text. prepareText() copies the text and pads or completes it. checkText() validates it and
 * appends, inserts or overwrites a check character when boCheckCRC is set. encodeText() then looks
 * each character or key up in the style's BarcodeTable to fill the main and add-on sequences. The
 * style set in the constructor or setStyle() picks both the table and the branch each pass takes,
 * and check arithmetic works on entry values through dataSymbol() and valueSum(), or on plain
 * digits through digitSum() and mod10CheckDigit().
 */
#include "barcode/BarcodeEncoder.h"

#include "barcode/BarcodeParity.h"

namespace vq {
namespace barcode {

namespace {

// Start A's value; Start B and Start C follow it, and dataSymbol() never treats this value or any
// above it as data.
constexpr int code128StartA = 103;
constexpr int code128Stop = 106;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool allDigits(QStringView text)
{
    for (QChar c : text)
        if (!isDigit(c))
            return false;
    return true;
}

int digit(QChar c)
{
    return c.unicode() - u'0';
}

bool isCodabarStartStop(QChar c)
{
    return c >= u'A' && c <= u'D';
}

int eanUpcLength(TBarcodeStyle style)
{
    switch (style) {
    case bsEAN8:
        return 8;
    case bsEAN13:
        return 13;
    case bsUPCA:
        return 12;
    default:
        return 6;
    }
}

} // namespace

BarcodeEncoder::BarcodeEncoder(TBarcodeStyle style)
    : m_style(style), m_table(&BarcodeTable::forStyle(style))
{
}

void BarcodeEncoder::setStyle(TBarcodeStyle style)
{
    m_style = style;
    m_table = &BarcodeTable::forStyle(style);
}

bool BarcodeEncoder::encode(const QString &text, QString &addOn, TBarcodeOptions options)
{
    // Cleared first so that a refused text leaves both sequences empty.
    m_symbols.clear();
    m_addOnSymbols.clear();
    prepareText(text);
    if (!checkText(options))
        return false;
    encodeText(addOn);
    return true;
}

void BarcodeEncoder::prepareText(const QString &text)
{
    m_workText = text;
    switch (m_style) {
    case bsCode128C:
        // Set C draws digit pairs, so "123" becomes "1230".
        if (m_workText.size() % 2 != 0)
            m_workText += u'0';
        break;
    case bsCodabar:
        // An empty text becomes "AB" and a single character gains a "B"; then a start "A" and a
        // stop "B" are added where missing, so "5" ends as "A5B" and "A" stays "AB".
        if (m_workText.isEmpty())
            m_workText = QStringLiteral("AB");
        else if (m_workText.size() == 1)
            m_workText += u'B';
        if (!isCodabarStartStop(m_workText.front()))
            m_workText.prepend(u'A');
        if (!isCodabarStartStop(m_workText.back()))
            m_workText += u'B';
        break;
    case bsEAN8:
    case bsEAN13:
    case bsUPCA:
    case bsUPCE: {
        const int length = eanUpcLength(m_style);
        // The text is cut or zero-filled on the right: "12345" for EAN-8 becomes "12345000".
        m_workText = m_workText.left(length).leftJustified(length, u'0');
        break;
    }
    default:
        break;
    }
}

bool BarcodeEncoder::checkText(TBarcodeOptions options)
{
    if (!options.testFlag(boCheckCRC))
        return true;
    // Fewer than two characters are refused in every style.
    if (m_workText.size() < 2)
        return false;
    switch (m_style) {
    case bsCode39:
        return checkCode39();
    case bsCode128A:
    case bsCode128B:
        return checkCode128();
    case bsCode128C:
        // Pairs that are not two digits would end the bars mid-symbol.
        return allDigits(m_workText);
    case bsCode25Interleaved:
        return checkInterleaved();
    case bsCodabar:
        return checkCodabar();
    // UPC-E only has to be all digits; its parity digit is worked out while encoding.
    case bsUPCE:
        return allDigits(m_workText);
    default:
        return checkEanUpc();
    }
}

bool BarcodeEncoder::checkCode39()
{
    // A text that already ends in its check character is kept. For "AB", the body "A" sums 10
    // while "B" is worth 11, so "AB" still needs a check.
    const qint64 bodySum = valueSum(QStringView(m_workText).chopped(1), false);
    const TBarcodeSymbol *last = dataSymbol(QStringView(m_workText).right(1));
    if (bodySum >= 0 && last && last->value == bodySum % 43)
        return true; // already ends in its check character
    // The whole text is summed and the entry of value sum mod 43 is appended: "AB" sums 21.
    const qint64 sum = valueSum(m_workText, false);
    if (sum < 0)
        return false;
    m_workText += m_table->findByValue(int(sum % 43))->key;
    return true;
}

bool BarcodeEncoder::checkCode128()
{
    // Values are weighted by position from 1 and the start value is added: set B "AA" gives 33 +
    // 66 + 104 = 203, and 203 mod 103 = 100 names the appended character.
    const qint64 sum = valueSum(m_workText, true);
    if (sum < 0)
        return false;
    const int start = m_style == bsCode128A ? code128StartA : code128StartA + 1;
    m_workText += m_table->findByValue(int((start + sum) % 103))->key;
    return true;
}

bool BarcodeEncoder::checkInterleaved()
{
    if (!allDigits(m_workText))
        return false;
    const auto check = [](QStringView t) {
        return (10 - (3 * digitSum(t, true) + digitSum(t, false)) % 10) % 10;
    };
    const QStringView body = QStringView(m_workText).chopped(1);
    // For "123", the body "12" gives 5, not 3, so the check of all of "123" is computed instead: 3
    // * 4 + 2 = 14 gives 6, and the text becomes "1236".
    if (check(body) == digit(m_workText.back()))
        return true;
    m_workText += QChar(u'0' + check(m_workText));
    return true;
}

bool BarcodeEncoder::checkCodabar()
{
    if (m_workText.size() < 3 || !isCodabarStartStop(m_workText.front())
        || !isCodabarStartStop(m_workText.back()))
        return false;
    // Start and stop count in the sum; a character inserted before the stop makes the total a
    // multiple of 16. "A1B" sums 34, remainder 2, so the entry of value 14 goes in.
    const qint64 sum = valueSum(m_workText, false);
    if (sum < 0)
        return false;
    const int remainder = int(sum % 16);
    if (remainder != 0)
        m_workText.insert(m_workText.size() - 1, m_table->findByValue(16 - remainder)->key);
    return true;
}

bool BarcodeEncoder::checkEanUpc()
{
    // A non-digit would end the bars mid-symbol, so it is refused for UPC-A as well.
    const int check = mod10CheckDigit(QStringView(m_workText).chopped(1));
    if (check < 0)
        return false;
    // The check overwrites the last character, which keeps the style's length: EAN-8 "12345000"
    // weighs "1234500" to 33 and ends as "12345007".
    m_workText.back() = QChar(u'0' + check);
    return true;
}

void BarcodeEncoder::encodeText(QString &addOn)
{
    // Cleared again because encodeText() is public and may run without encode().
    m_symbols.clear();
    m_addOnSymbols.clear();
    switch (m_style) {
    case bsCode39:
        m_symbols.push_back(ref(QStringLiteral("*")));
        for (QChar c : m_workText)
            m_symbols.push_back(ref(QString(c)));
        m_symbols.push_back(ref(QStringLiteral("*")));
        break;
    case bsCode128A:
    case bsCode128B:
    case bsCode128C:
        encodeCode128();
        break;
    case bsCode25Interleaved:
        encodeInterleaved();
        break;
    case bsCodabar:
        for (QChar c : m_workText)
            m_symbols.push_back(ref(QString(c)));
        break;
    case bsUPCE:
        encodeUpcE();
        break;
    default:
        encodeEan();
        break;
    }
    encodeAddOn(addOn);
}

void BarcodeEncoder::encodeCode128()
{
    const int start = code128StartA + (m_style - bsCode128A);
    m_symbols.push_back(refByValue(start));
    const int step = m_style == bsCode128C ? 2 : 1;
    // 64 bits: a weighted sum over a long text outgrows 32.
    qint64 sum = start;
    bool known = true;
    qint64 position = 1;
    for (int i = 0; i < m_workText.size(); i += step) {
        const QString key = m_workText.mid(i, step);
        // An unknown key, or a trailing half pair in set C, stays in the sequence with a null
        // symbol; it adds nothing to the sum and suppresses the check symbol.
        const BarcodeSymbolRef r{key, key.size() == step ? dataSymbol(key) : nullptr};
        m_symbols.push_back(r);
        if (r.symbol)
            sum += position++ * r.symbol->value;
        else
            known = false;
    }
    if (known)
        m_symbols.push_back(refByValue(int(sum % 103)));
    m_symbols.push_back(refByValue(code128Stop));
}

void BarcodeEncoder::encodeInterleaved()
{
    // Digits are drawn in pairs: an odd count gets a leading zero, which keeps the value.
    if (m_workText.size() % 2 != 0)
        m_workText.prepend(u'0');
    // Characters 0 and 1 key the start and stop entries of the Interleaved 2 of 5 table.
    m_symbols.push_back({QString(QChar(0)), m_table->findByKey(QString(QChar(0)))});
    for (QChar c : m_workText)
        m_symbols.push_back({QString(c), dataSymbol(QStringView(&c, 1))});
    m_symbols.push_back({QString(QChar(1)), m_table->findByKey(QString(QChar(1)))});
}

void BarcodeEncoder::encodeEan()
{
    // UPC-A keeps its characters; with boCheckCRC its non-digits were already refused.
    if (m_style != bsUPCA) {
        for (QChar &c : m_workText)
            if (!isDigit(c))
                c = u'0';
    }
    // Appends one entry per 1-based position from..to, keyed by parity letter plus digit ("A5"). A
    // single letter serves every position; a longer row is read from its start.
    const auto half = [this](QStringView letters, int from, int to) {
        for (int i = from; i <= to; ++i) {
            const QChar letter = letters.size() == 1 ? letters[0] : letters[i - from];
            m_symbols.push_back(ref(QString(letter) + m_workText[i - 1]));
        }
    };
    m_symbols.push_back(ref(QStringLiteral("SS")));
    switch (m_style) {
    case bsEAN8:
        half(u"A", 1, 4);
        m_symbols.push_back(ref(QStringLiteral("CC")));
        half(u"R", 5, 8);
        break;
    case bsEAN13: // the leading digit only selects the parity row
        half(ean13ParityRow(digit(m_workText.front())), 2, 7);
        m_symbols.push_back(ref(QStringLiteral("CC")));
        half(u"R", 8, 13);
        break;
    default: // UPC-A
        half(u"L", 1, 6);
        m_symbols.push_back(ref(QStringLiteral("CC")));
        half(u"R", 7, 12);
        break;
    }
    m_symbols.push_back(ref(QStringLiteral("EE")));
}

void BarcodeEncoder::encodeUpcE()
{
    // A non-digit leaves the sequence empty rather than half filled.
    if (!allDigits(m_workText))
        return;
    // Number system 0, the one scanners expand: a leading "1" is an ordinary digit. The
    // parity carries the check digit of the UPC-A number the six digits stand for.
    const QString row = upcEParityRow(0, upcECheckDigit(0, m_workText));
    m_symbols.push_back(ref(QStringLiteral("SS")));
    for (int i = 0; i < 6; ++i)
        m_symbols.push_back(ref(QString(row[i]) + m_workText[i]));
    // UPC-E has no centre guard; "CC" here is its end pattern.
    m_symbols.push_back(ref(QStringLiteral("CC")));
}

void BarcodeEncoder::encodeAddOn(QString &addOn)
{
    if ((m_style != bsEAN13 && m_style != bsUPCA) || addOn.isEmpty() || !allDigits(addOn))
        return;
    // Three or four digits become two and more than five become five; a single digit falls to the
    // last branch and gets no add-on.
    if (addOn.size() == 3 || addOn.size() == 4)
        addOn.truncate(2);
    else if (addOn.size() > 5)
        addOn.truncate(5);
    QString row;
    if (addOn.size() == 2) {
        // "12" gives 12 mod 4 = 0, which selects the first row.
        row = addOn2ParityRow(addOn.toInt() % 4);
    } else if (addOn.size() == 5) {
        // Positions 1, 3 and 5 weigh 3 and positions 2 and 4 weigh 9: "52495" gives 3 * 14 + 9 *
        // 11 = 141, so the check is 1.
        const int check = (3 * digitSum(addOn, true) + 9 * digitSum(addOn, false)) % 10;
        row = addOn5ParityRow(check);
    } else {
        return;
    }
    // Add-on patterns exist only in the UPC-E table, whatever the main style is.
    const BarcodeTable &upcE = BarcodeTable::upcE();
    const auto add = [&](const QString &key) {
        m_addOnSymbols.push_back({key, upcE.findByKey(key)});
    };
    add(QStringLiteral("C1"));
    for (int i = 0; i < addOn.size(); ++i) {
        if (i > 0)
            add(QStringLiteral("C2"));
        add(QString(row[i]) + addOn[i]);
    }
}

const TBarcodeSymbol *BarcodeEncoder::dataSymbol(QStringView key) const
{
    const TBarcodeSymbol *s = m_table->findByKey(key);
    // Guards carry -1 and start/stop entries carry 103 and up, so only values 0 to 102 pass.
    return s && s->value >= 0 && s->value < code128StartA ? s : nullptr;
}

qint64 BarcodeEncoder::valueSum(QStringView text, bool weighted) const
{
    qint64 sum = 0;
    // An empty text sums to 0; a single character with no data entry makes the whole result -1.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const TBarcodeSymbol *s = dataSymbol(text.mid(i, 1));
        if (!s)
            return -1;
        sum += (weighted ? i + 1 : 1) * s->value;
    }
    return sum;
}

BarcodeSymbolRef BarcodeEncoder::ref(const QString &key) const
{
    return {key, m_table->findByKey(key)};
}

BarcodeSymbolRef BarcodeEncoder::refByValue(int value) const
{
    const TBarcodeSymbol *s = m_table->findByValue(value);
    return {s ? s->key : QString(), s};
}

int BarcodeEncoder::digitSum(QStringView text, bool oddPositions)
{
    if (!allDigits(text))
        return -1;
    int sum = 0;
    // Index 0 is position 1.
    for (int i = oddPositions ? 0 : 1; i < text.size(); i += 2)
        sum += digit(text[i]);
    return sum;
}

int BarcodeEncoder::mod10CheckDigit(QStringView text)
{
    if (!allDigits(text))
        return -1;
    // The rightmost digit weighs 3: it sits at an odd position when the length is odd.
    const bool rightmostOdd = text.size() % 2 != 0;
    // "1234500" has odd length, so positions 1, 3, 5 and 7 weigh 3: 3 * 9 + 6 = 33 gives 7.
    const int weighted = 3 * digitSum(text, rightmostOdd) + digitSum(text, !rightmostOdd);
    return (10 - weighted % 10) % 10;
}

int BarcodeEncoder::upcECheckDigit(int numberSystem, QStringView d)
{
    if (d.size() != 6 || !allDigits(d))
        return -1;
    // Zero suppression is undone by the last digit: the UPC-A number it stands for.
    const QString six = d.toString();
    QString manufacturer, product;
    const QChar last = d[5];
    // "123452" expands to manufacturer "12200" and product "00345"; "123455" expands to "12345"
    // and "00005".
    if (last <= u'2') {
        manufacturer = six.left(2) + last + QStringLiteral("00");
        product = QStringLiteral("00") + six.mid(2, 3);
    } else if (last == u'3') {
        manufacturer = six.left(3) + QStringLiteral("00");
        product = QStringLiteral("000") + six.mid(3, 2);
    } else if (last == u'4') {
        manufacturer = six.left(4) + u'0';
        product = QStringLiteral("0000") + six[4];
    } else {
        manufacturer = six.left(5);
        product = QStringLiteral("0000") + last;
    }
    return mod10CheckDigit(QString::number(numberSystem) + manufacturer + product);
}

} // namespace barcode
} // namespace vq
