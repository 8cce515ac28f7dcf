/*
 * Implements the barcode subcommand by parsing the arguments into a style, a text and drawing
 * options, configuring a TZuzeBarcode with them, checking its measured size, rendering a bitmap
 * and saving it as PNG through a QSaveFile. Usage problems go through one lambda that prints the
 * problem and the usage line and returns 2. Drawing and writing failures print a message on err
 * and return 1. On success, only the working text is written to out.
 */
#include "barcode/BarcodeCommand.h"

#include "barcode/TZuzeBarcode.h"
#include "kernel/SaveFile.h"
#include "kernel/VortiqError.h"

#include <QImage>
#include <QMetaEnum>
#include <QSaveFile>

namespace vq {
namespace barcode {

namespace {

// Upper bound for --module; the lower bound of 1 is checked beside it during parsing.
constexpr int maxCliModule = 100;

// Joins every key of the TBarcodeStyle meta-enum, in declaration order, into the comma-separated
// list shown when the style name is unknown.
QString styleList()
{
    const QMetaEnum styles = QMetaEnum::fromType<TBarcodeStyle>();
    QStringList names;
    for (int i = 0; i < styles.keyCount(); ++i)
        names << QString::fromLatin1(styles.key(i));
    return names.join(QStringLiteral(", "));
}

} // namespace

int runBarcodeCommand(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Returns 2 after printing, so each caller can simply write return usage(...).
    const auto usage = [&err](const QString &problem) {
        err << "vortiq-cli barcode: " << problem << "\n"
            << "usage: vortiq-cli barcode STYLE TEXT -o FILE.png [--addon DIGITS] "
               "[--rotation 0|90|180|270] [--no-text] [--no-check] [--module N]\n";
        return 2;
    };
    QStringList positional;
    QString output;
    QString addOn;
    TBarcodeRotation rotation = br0;
    // Text and check are on by default; --no-text and --no-check each clear one flag, and
    // repeating them changes nothing.
    TBarcodeOptions options = boShowText | boCheckCRC;
    int module = 1;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool takesValue = arg == QLatin1String("-o") || arg == QLatin1String("--addon")
                                || arg == QLatin1String("--rotation")
                                || arg == QLatin1String("--module");
        // Checked before the branches below so that args[++i] never reads past the end; for
        // example, arguments ending in "-o" report "-o needs a value".
        if (takesValue && i + 1 >= args.size())
            return usage(QStringLiteral("%1 needs a value").arg(arg));
        if (arg == QLatin1String("-o")) {
            output = args[++i];
        } else if (arg == QLatin1String("--addon")) {
            addOn = args[++i];
        } else if (arg == QLatin1String("--rotation")) {
            const QString &value = args[++i];
            // The index in this list becomes the rotation value, so "90" gives 1; the cast below
            // relies on TBarcodeRotation holding br0, br90, br180, br270 as 0 to 3.
            const int index = QStringList{"0", "90", "180", "270"}.indexOf(value);
            if (index < 0)
                return usage(
                    QStringLiteral("rotation must be 0, 90, 180 or 270, not \"%1\"").arg(value));
            rotation = TBarcodeRotation(index);
        } else if (arg == QLatin1String("--module")) {
            const QString &value = args[++i];
            bool ok = false;
            // Non-numeric text such as "abc" fails through ok, and "0" or "101" fail the range
            // check.
            module = value.toInt(&ok);
            if (!ok || module < 1 || module > maxCliModule)
                return usage(QStringLiteral("module width must be a whole number from 1 to "
                                            "%1, not \"%2\"")
                                 .arg(maxCliModule)
                                 .arg(value));
        } else if (arg == QLatin1String("--no-text")) {
            options &= ~TBarcodeOptions(boShowText);
        } else if (arg == QLatin1String("--no-check")) {
            options &= ~TBarcodeOptions(boCheckCRC);
        } else if (arg.startsWith(QLatin1String("--"))) {
            return usage(QStringLiteral("unknown option \"%1\"").arg(arg));
        } else {
            positional << arg; // a TEXT such as "-12" is data, not an option
        }
    }
    // Options may appear anywhere, but exactly two other words must remain, taken as STYLE and
    // then TEXT.
    if (positional.size() != 2)
        return usage(QStringLiteral("expected STYLE and TEXT"));
    if (output.isEmpty())
        return usage(QStringLiteral("no output file given (-o FILE.png)"));
    const std::optional<TBarcodeStyle> style = enumFromName<TBarcodeStyle>(positional[0]);
    if (!style)
        return usage(
            QStringLiteral("unknown style \"%1\" (styles: %2)").arg(positional[0], styleList()));

    TZuzeBarcode barcode;
    barcode.setStyle(*style);
    barcode.setText(positional[1]);
    barcode.setAddOn(addOn);
    barcode.setRotation(rotation);
    barcode.setOptions(options);
    barcode.setDensity(module);
    // A PNG image holds at most a million pixels across; refuse before drawing anything that
    // large in memory.
    constexpr int maxPngSide = 1000000;
    // Measured before rendering, so an oversized symbol is refused before renderBitmap allocates
    // it.
    const QSize size = barcode.measureBarcode();
    if (size.width() > maxPngSide || size.height() > maxPngSide) {
        err << "vortiq-cli barcode: the symbol would be " << size.width() << " by " << size.height()
            << " pixels, more than a PNG image can hold; use a smaller "
            << "--module or a shorter text\n";
        return 1;
    }
    QImage image;
    try {
        // renderBitmap may throw VortiqError, which is reported with exit code 1.
        image = barcode.renderBitmap();
    } catch (const VortiqError &e) {
        err << "vortiq-cli barcode: " << e.message() << "\n";
        return 1;
    }
    // Checked after rendering, because isEncoded reports the outcome of that encoding.
    if (!barcode.isEncoded()) {
        err << "vortiq-cli barcode: \"" << positional[1] << "\" cannot be encoded as "
            << positional[0] << " (the symbol would show \"Error\")\n";
        return 1;
    }
    // A null image after successful encoding is reported as a character the style has no pattern
    // for.
    if (image.isNull()) {
        err << "vortiq-cli barcode: \"" << barcode.workText() << "\" holds a character that "
            << positional[0] << " has no pattern for; nothing to draw\n";
        return 1;
    }
    // Written aside and put in place when complete: a failed write leaves an old file whole.
    QSaveFile file(output);
    // Short-circuit order: save runs only after a successful open, and commit only after a
    // successful save; errorString then describes whichever step failed.
    if (!openUnbuffered(file) || !image.save(&file, "PNG") || !file.commit()) {
        err << "vortiq-cli barcode: cannot write \"" << output << "\": " << file.errorString()
            << "\n";
        return 1;
    }
    // Prints the encoder's working text, not the TEXT argument as given.
    out << barcode.workText() << "\n";
    return 0;
}

} // namespace barcode
} // namespace vq
