/*
 * Turns a Page into compressed bytes and back. encodePage writes the page's number, size, margins
 * and item count, then each item through PageOutput, which appends fixed-width big-endian numbers,
 * UTF-16 strings and QDataStream colours, and writes each font, pen and brush in full only where
 * it first appears on the page, giving later uses its number. The bytes are then packed with
 * qCompress. decodePage checks the size qCompress declared before unpacking, then PageInput reads
 * the fields in exactly the order PageOutput wrote them, rebuilding the same numbering of shared
 * values and rejecting any value out of range or any count its bytes cannot hold. A change to a
 * writer must be made to its reader in the same place, or every later field is read from the wrong
 * offset.
 */
#include "export/pagefile/PageCodec.h"

#include "kernel/VortiqError.h"

#include <QBuffer>
#include <QDataStream>
#include <QGradient>
#include <QHash>
#include <QPixelFormat>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace vq {
namespace {

// Colours are kept in QDataStream's form of them, fixed at this version so that bytes written
// with one Qt read the same in another. Everything else is written directly, big-endian as
// QDataStream would: going through a device for every number took a third of the time.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

// Item tags, independent of PageItem's order so the bytes do not change when it does.
enum class Tag : quint8 { Text = 1, Line, Rect, Ellipse, Picture, Path };

// A page never decompresses to more than this (a page of large pictures stays far below).
constexpr qint64 kLargestPage = qint64(1) << 30;
// zlib cannot pack more than about 1,032 bytes into one, so a size declared beyond that
// ratio is damage, refused before anything is allocated for it.
constexpr qint64 kLargestRatio = 1100;
// Every measure lies within this (100 km in tenths of a millimetre), and a font's point size
// within the second: beyond them Qt's conversions to whole device pixels overflow when the
// page is painted.
constexpr double kLargestMeasure = 1e9;
// Checked on writing only when the font's size was set; the reader applies the same bound before
// it calls setPointSizeF.
constexpr double kLargestPointSize = 1e5;

// Used by both PageOutput::real and PageInput::real, so the writer refuses exactly the numbers the
// reader would call damage.
bool measurable(double value)
{
    return std::abs(value) <= kLargestMeasure; // false for NaN too
}

// QColor's stream form: spec, alpha and four 16-bit components.
constexpr qint64 kColorBytes = 11;

// Every decoding failure throws this, with the detail naming what was found to be wrong.
VortiqError damaged(const QString &detail)
{
    return VortiqError(QStringLiteral("Dados de página danificados: %1.").arg(detail));
}

// QColor's own stream form: its spec and its 16-bit components exactly as it holds them.
class ColorBytes
{
public:
    // m_bytes is declared before m_buffer, so it already exists when the buffer takes its address;
    // reordering the members would hand the buffer an unconstructed array.
    ColorBytes() : m_buffer(&m_bytes)
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_stream.setDevice(&m_buffer);
        m_stream.setVersion(kStreamVersion);
    }
    // Seeking back to 0 makes each colour overwrite the same eleven bytes, so m_bytes never grows
    // past one colour; the returned view points into m_bytes and is valid only until the next
    // call, which is why PageOutput::color appends it at once.
    QByteArrayView of(const QColor &color)
    {
        m_buffer.seek(0);
        m_stream << color;
        return QByteArrayView(m_bytes).first(kColorBytes);
    }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QDataStream m_stream;
};

// Fonts, pens and brushes repeat from item to item: each is written once per page, where it
// is first used, and referred to by its number afterwards.
struct SharedValues
{
    // Keys are a value's own serialized bytes, so two values that write the same bytes share one
    // number; numbers run 0, 1, 2 in order of first use, separately for each table.
    QHash<QByteArray, quint32> fonts;
    QHash<QByteArray, quint32> pens;
    QHash<QByteArray, quint32> brushes;
};

// Appends to a byte array the caller owns; m_shared is null for the scratch output that serializes
// one shared value, where nested values are written in place.
class PageOutput
{
public:
    PageOutput(QByteArray &bytes, ColorBytes &colors, SharedValues *shared)
        : m_bytes(bytes), m_colors(colors), m_shared(shared)
    {
    }

    void byte(quint8 value) { m_bytes.append(char(value)); }
    void boolean(bool value) { byte(value ? 1 : 0); }
    void int32(qint32 value) { put(value); }
    void uint32(quint32 value) { put(value); }
    // Counts above qint32's maximum are refused because PageInput::count rejects them as damage.
    void count(qsizetype value)
    {
        if (value > std::numeric_limits<qint32>::max())
            throw VortiqError(QStringLiteral("A página é grande demais para ser guardada."));
        put(quint32(value));
    }
    // The double's bits go out unchanged as a 64-bit big-endian integer, so the reader gets the
    // identical value back with bit_cast.
    void real(double value)
    {
        // Refused here rather than written: the reader takes them for damage.
        if (!measurable(value))
            throw VortiqError(
                QStringLiteral("A página tem uma medida inválida (%1) e não pode ser guardada.")
                    .arg(value));
        put(std::bit_cast<quint64>(value));
    }

    // The length is in UTF-16 units and each unit takes two bytes: "Ab" becomes the count 2
    // followed by four bytes.
    void string(const QString &text)
    {
        count(text.size());
        // UTF-16 as it is, so even a lone surrogate comes back unchanged.
        const qsizetype start = m_bytes.size();
        m_bytes.resize(start + text.size() * 2);
        qToBigEndian<quint16>(text.utf16(), text.size(), m_bytes.data() + start);
    }
    void point(const QPointF &p)
    {
        real(p.x());
        real(p.y());
    }
    void rect(const QRectF &r)
    {
        real(r.x());
        real(r.y());
        real(r.width());
        real(r.height());
    }
    // Always exactly kColorBytes bytes, which lets the reader size gradient stops as 8 +
    // kColorBytes.
    void color(const QColor &c) { m_bytes.append(m_colors.of(c)); }

    // Written once per page through shared(); later uses of an identical font write only its
    // number.
    void font(const QFont &f)
    {
        shared(&SharedValues::fonts, [&f](PageOutput &out) { out.fontValue(f); });
    }
    void pen(const QPen &p)
    {
        shared(&SharedValues::pens, [&p](PageOutput &out) { out.penValue(p); });
    }
    void brush(const QBrush &b)
    {
        shared(&SharedValues::brushes, [&b](PageOutput &out) { out.brushValue(b); });
    }

    // Every field is written whether set or not; the reader validates all of them but applies only
    // those whose bit is in the mask. The point-size limit is checked only for a set size, while
    // an unset size still goes through real()'s general bound.
    void fontValue(const QFont &f)
    {
        uint32(f.resolveMask());
        const QStringList families = f.families();
        count(families.size());
        for (const QString &family : families)
            string(family);
        string(f.styleName());
        if ((f.resolveMask() & QFont::SizeResolved) && f.pointSizeF() > kLargestPointSize)
            throw VortiqError(
                QStringLiteral("A página tem uma fonte de %1 pontos e não pode ser guardada.")
                    .arg(f.pointSizeF()));
        real(f.pointSizeF());
        int32(f.pixelSize());
        int32(f.weight());
        byte(quint8(f.style()));
        boolean(f.underline());
        boolean(f.overline());
        boolean(f.strikeOut());
        boolean(f.fixedPitch());
        boolean(f.kerning());
        int32(f.stretch());
        byte(quint8(f.styleHint()));
        uint32(quint32(f.styleStrategy()));
        byte(quint8(f.hintingPreference()));
        byte(quint8(f.capitalization()));
        byte(quint8(f.letterSpacingType()));
        real(f.letterSpacing());
        real(f.wordSpacing());
    }

    // A pen's brush is written in place with brushValue, not as a shared brush, so it gets no
    // number of its own; the dash pattern and offset follow only for CustomDashLine, the same test
    // penValue makes when reading.
    void penValue(const QPen &p)
    {
        byte(quint8(p.style()));
        real(p.widthF());
        brushValue(p.brush());
        uint32(quint32(p.capStyle()));
        uint32(quint32(p.joinStyle()));
        real(p.miterLimit());
        boolean(p.isCosmetic());
        if (p.style() == Qt::CustomDashLine) {
            const QList<qreal> pattern = p.dashPattern();
            count(pattern.size());
            for (const qreal length : pattern)
                real(length);
            real(p.dashOffset());
        }
    }

    // The colour and all nine transform entries are written for every brush; a gradient follows
    // when the brush has one, otherwise an image only for TexturePattern.
    void brushValue(const QBrush &b)
    {
        byte(quint8(b.style()));
        color(b.color());
        const QTransform &t = b.transform();
        for (const double m :
             {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()})
            real(m);
        if (const QGradient *g = b.gradient())
            gradient(*g);
        else if (b.style() == Qt::TexturePattern)
            image(b.textureImage());
    }

    // The gradient's type is not written: the reader takes it from the brush style read just
    // before, and the points after the stops depend on that type.
    void gradient(const QGradient &g)
    {
        byte(quint8(g.spread()));
        byte(quint8(g.coordinateMode()));
        byte(quint8(g.interpolationMode()));
        const QGradientStops stops = g.stops();
        count(stops.size());
        for (const QGradientStop &stop : stops) {
            real(stop.first);
            color(stop.second);
        }
        switch (g.type()) {
        case QGradient::LinearGradient: {
            const auto &linear = static_cast<const QLinearGradient &>(g);
            point(linear.start());
            point(linear.finalStop());
            break;
        }
        case QGradient::RadialGradient: {
            const auto &radial = static_cast<const QRadialGradient &>(g);
            point(radial.center());
            real(radial.centerRadius());
            point(radial.focalPoint());
            real(radial.focalRadius());
            break;
        }
        case QGradient::ConicalGradient: {
            const auto &conical = static_cast<const QConicalGradient &>(g);
            point(conical.center());
            real(conical.angle());
            break;
        }
        case QGradient::NoGradient:
            break;
        }
    }

    // Only the bytes each line uses are written: a 10-pixel line at depth 1 takes (10 + 7) / 8 = 2
    // bytes, at depth 32 it takes 40.
    void image(const QImage &image)
    {
        boolean(image.isNull());
        if (image.isNull())
            return;
        uint32(quint32(image.format()));
        int32(image.width());
        int32(image.height());
        int32(image.dotsPerMeterX());
        int32(image.dotsPerMeterY());
        real(image.devicePixelRatio());
        const QList<QRgb> table = image.colorTable();
        count(table.size());
        for (const QRgb rgb : table)
            uint32(rgb);
        // The used bytes of each line, without the padding that aligns lines in memory.
        const qsizetype lineBytes = (qsizetype(image.width()) * image.depth() + 7) / 8;
        for (int y = 0; y < image.height(); ++y)
            m_bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), lineBytes);
    }

    // Each element takes a type byte and two 8-byte coordinates, 17 bytes, the minimum entry size
    // the reader's count checks against.
    void path(const QPainterPath &p)
    {
        byte(quint8(p.fillRule()));
        count(p.elementCount());
        for (int i = 0; i < p.elementCount(); ++i) {
            const QPainterPath::Element e = p.elementAt(i);
            byte(quint8(e.type));
            real(e.x);
            real(e.y);
        }
    }

    // std::visit picks the private write overload for the item's alternative; each one starts with
    // its Tag byte, then the fields in the order PageInput::item reads them.
    void item(const PageItem &item)
    {
        std::visit([this](const auto &i) { write(i); }, item);
    }

private:
    void write(const PageText &t)
    {
        byte(quint8(Tag::Text));
        rect(t.box);
        rect(t.clip);
        string(t.text);
        font(t.font);
        color(t.color);
        uint32(quint32(t.alignment));
    }
    void write(const PageLine &l)
    {
        byte(quint8(Tag::Line));
        point(l.from);
        point(l.to);
        pen(l.pen);
    }
    void write(const PageRect &r)
    {
        byte(quint8(Tag::Rect));
        rect(r.rect);
        pen(r.pen);
        brush(r.brush);
        real(r.radius);
    }
    void write(const PageEllipse &e)
    {
        byte(quint8(Tag::Ellipse));
        rect(e.rect);
        pen(e.pen);
        brush(e.brush);
    }
    void write(const PagePicture &p)
    {
        byte(quint8(Tag::Picture));
        rect(p.rect);
        rect(p.clip);
        image(p.image);
    }
    void write(const PagePath &p)
    {
        byte(quint8(Tag::Path));
        path(p.path);
        pen(p.pen);
        brush(p.brush);
        rect(p.clip);
    }

    // Converts into a local array and appends it in one call, big-endian as QDataStream would
    // write it.
    template <typename T>
    void put(T value)
    {
        char bytes[sizeof(T)];
        qToBigEndian(value, bytes);
        m_bytes.append(bytes, sizeof(T));
    }

    // The value's number, followed by the value where it is first used.
    template <typename Write>
    void shared(QHash<QByteArray, quint32> SharedValues::*table, const Write &write)
    {
        // shared() needs the page's tables; only the top-level output has them, and values inside
        // a shared value never call font(), pen() or brush().
        Q_ASSERT(m_shared); // values inside a shared value are written in place
        // The value is serialized first into a scratch array, because its bytes are the key used
        // to find an earlier identical value.
        QByteArray value;
        PageOutput out(value, m_colors, nullptr);
        write(out);
        QHash<QByteArray, quint32> &known = m_shared->*table;
        // Already seen on this page: only its number is written, and the scratch bytes are
        // dropped.
        if (const auto found = known.constFind(value); found != known.cend()) {
            uint32(*found);
            return;
        }
        // The new number equals the table's size, so numbers are dense and in first-use order,
        // which PageInput::shared relies on when it accepts a number only if it equals its own
        // table's size.
        const auto number = quint32(known.size());
        known.insert(value, number);
        uint32(number);
        m_bytes.append(value);
    }

    QByteArray &m_bytes;
    ColorBytes &m_colors;
    SharedValues *m_shared;
};

// Reads what PageOutput wrote. Every read checks that its bytes are there first, and every
// count is checked against the bytes its entries need, before anything is made of it.
class PageInput
{
public:
    // m_data points into `bytes` without owning them, so the array must outlive this reader; the
    // colour buffer is given kColorBytes zero bytes up front so each colour can be copied over
    // them.
    explicit PageInput(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData())), m_size(bytes.size()),
          m_colorBytes(kColorBytes, '\0'), m_colorBuffer(&m_colorBytes)
    {
        m_colorBuffer.open(QIODevice::ReadOnly);
        m_colorStream.setDevice(&m_colorBuffer);
        m_colorStream.setVersion(kStreamVersion);
    }

    qint64 remaining() const { return m_size - m_pos; }
    // Every fixed-size read calls this before touching m_data, so a short input throws rather than
    // reading past the end.
    void need(qint64 bytes) const
    {
        if (bytes > remaining())
            throw damaged(QStringLiteral("terminam antes do fim da página"));
    }

    quint8 byte() { return get<quint8>(); }
    bool boolean()
    {
        const quint8 value = byte();
        if (value > 1)
            throw damaged(QStringLiteral("valor lógico %1").arg(value));
        return value == 1;
    }
    qint32 int32() { return get<qint32>(); }
    quint32 uint32() { return get<quint32>(); }
    // A count of entries that take at least `entryBytes` each.
    qsizetype count(qint64 entryBytes)
    {
        const quint32 value = uint32();
        if (value > quint32(std::numeric_limits<qint32>::max()) || value * entryBytes > remaining())
            throw damaged(QStringLiteral("contagem de %1 além dos dados").arg(value));
        return qsizetype(value);
    }
    // A NaN, an infinity or any number beyond kLargestMeasure is damage, matching what the writer
    // refuses.
    double real()
    {
        const auto value = std::bit_cast<double>(get<quint64>());
        if (!measurable(value))
            throw damaged(QStringLiteral("número inválido"));
        return value;
    }
    // A value of an enumeration that runs from `first` to `last`.
    quint32 choice(quint32 value, quint32 first, quint32 last, const char *what)
    {
        if (value < first || value > last)
            throw damaged(
                QStringLiteral("%1 desconhecido (%2)").arg(QLatin1String(what)).arg(value));
        return value;
    }

    // count(2) has already checked that length * 2 bytes remain, so the conversion below stays
    // within the data.
    QString string()
    {
        const qsizetype length = count(2);
        QString text(length, Qt::Uninitialized);
        qFromBigEndian<quint16>(m_data + m_pos, length, text.data());
        m_pos += length * 2;
        return text;
    }
    // The coordinates are read in separate statements so x is consumed before y, the order point()
    // in PageOutput wrote them.
    QPointF point()
    {
        const double x = real();
        return {x, real()};
    }
    QRectF rect()
    {
        const double x = real();
        const double y = real();
        const double width = real();
        return {x, y, width, real()};
    }
    // The spec is the first byte and the hue the 16-bit value after the spec byte and the 16-bit
    // alpha; both are checked before Qt's reader sees the bytes, 0xffff being the hue of a colour
    // with none.
    QColor color()
    {
        need(kColorBytes);
        const auto spec = qint8(m_data[m_pos]);
        const auto hue = qFromBigEndian<quint16>(m_data + m_pos + 3);
        if (spec < QColor::Invalid || spec > QColor::ExtendedRgb)
            throw damaged(QStringLiteral("tipo de cor desconhecido (%1)").arg(spec));
        // Colour conversions assume a hue of 0 to 359.99 degrees or none at all.
        if ((spec == QColor::Hsv || spec == QColor::Hsl) && hue >= 36000 && hue != 0xffff)
            throw damaged(QStringLiteral("matiz inválido (%1)").arg(hue));
        // Read by Qt's own reader, from a buffer kept for it.
        std::copy_n(m_data + m_pos, kColorBytes, m_colorBytes.data());
        m_pos += kColorBytes;
        m_colorBuffer.seek(0);
        QColor value;
        m_colorStream >> value;
        return value;
    }

    // Each kind has its own table, numbered independently as the writer's SharedValues tables are.
    QFont font() { return shared(m_fonts, &PageInput::fontValue); }
    QPen pen() { return shared(m_pens, &PageInput::penValue); }
    QBrush brush() { return shared(m_brushes, &PageInput::brushValue); }

    // Every field is read in the writer's order, and each enumeration is range-checked even when
    // the mask says it was not set, so damage is caught wherever it lies.
    QFont fontValue()
    {
        QFont f;
        const quint32 mask = uint32();
        if (mask & ~quint32(QFont::AllPropertiesResolved))
            throw damaged(QStringLiteral("propriedades de fonte desconhecidas"));
        const qsizetype familyCount = count(4);
        QStringList families;
        for (qsizetype i = 0; i < familyCount; ++i)
            families.append(string());
        const QString styleName = string();
        const double pointSize = real();
        const qint32 pixelSize = int32();
        const qint32 weight = int32();
        const auto style = QFont::Style(
            choice(byte(), QFont::StyleNormal, QFont::StyleOblique, "estilo de fonte"));
        const bool underline = boolean();
        const bool overline = boolean();
        const bool strikeOut = boolean();
        const bool fixedPitch = boolean();
        const bool kerning = boolean();
        const qint32 stretch = int32();
        const auto hint =
            QFont::StyleHint(choice(byte(), QFont::Helvetica, QFont::Fantasy, "tipo de fonte"));
        const auto strategy =
            QFont::StyleStrategy(choice(uint32(), 0, 0xffff, "estratégia de fonte"));
        const auto hinting = QFont::HintingPreference(choice(
            byte(), QFont::PreferDefaultHinting, QFont::PreferFullHinting, "ajuste de fonte"));
        const auto capitalization = QFont::Capitalization(
            choice(byte(), QFont::MixedCase, QFont::Capitalize, "caixa de fonte"));
        const auto spacingType = QFont::SpacingType(
            choice(byte(), QFont::PercentageSpacing, QFont::AbsoluteSpacing, "espaçamento"));
        const double letterSpacing = real();
        const double wordSpacing = real();

        // Only what was set on the font is set again: the rest keeps following the defaults
        // of wherever the page is shown, as it did where it was made.
        if (mask & (QFont::FamilyResolved | QFont::FamiliesResolved))
            f.setFamilies(families);
        if (mask & QFont::StyleNameResolved)
            f.setStyleName(styleName);
        // A positive pixel size takes precedence; otherwise the point size must lie in (0,
        // kLargestPointSize], and a set size with neither is refused.
        if (mask & QFont::SizeResolved) {
            if (pixelSize > 0)
                f.setPixelSize(pixelSize);
            else if (pointSize > 0 && pointSize <= kLargestPointSize)
                f.setPointSizeF(pointSize);
            else
                throw damaged(QStringLiteral("tamanho de fonte inválido"));
        }
        if (mask & QFont::WeightResolved)
            f.setWeight(QFont::Weight(choice(quint32(weight), 1, 1000, "peso de fonte")));
        if (mask & QFont::StyleResolved)
            f.setStyle(style);
        if (mask & QFont::UnderlineResolved)
            f.setUnderline(underline);
        if (mask & QFont::OverlineResolved)
            f.setOverline(overline);
        if (mask & QFont::StrikeOutResolved)
            f.setStrikeOut(strikeOut);
        if (mask & QFont::FixedPitchResolved)
            f.setFixedPitch(fixedPitch);
        if (mask & QFont::KerningResolved)
            f.setKerning(kerning);
        if (mask & QFont::StretchResolved)
            f.setStretch(
                int(choice(quint32(stretch), QFont::AnyStretch, 4000, "largura de fonte")));
        // setStyleHint sets the strategy with the hint; the strategy alone is set only when the
        // hint was not.
        if (mask & QFont::StyleHintResolved)
            f.setStyleHint(hint, strategy);
        else if (mask & QFont::StyleStrategyResolved)
            f.setStyleStrategy(strategy);
        if (mask & QFont::HintingPreferenceResolved)
            f.setHintingPreference(hinting);
        if (mask & QFont::CapitalizationResolved)
            f.setCapitalization(capitalization);
        if (mask & QFont::LetterSpacingResolved)
            f.setLetterSpacing(spacingType, letterSpacing);
        if (mask & QFont::WordSpacingResolved)
            f.setWordSpacing(wordSpacing);
        // The setters above mark their own properties; setting the mask afterwards leaves exactly
        // the properties marked that were marked where the page was written.
        f.setResolveMask(mask);
        return f;
    }

    // Caps and joins are checked twice: choice bounds the range, and the explicit tests refuse the
    // values that fall between Qt's cap and join constants.
    QPen penValue()
    {
        const auto style = Qt::PenStyle(choice(byte(), Qt::NoPen, Qt::CustomDashLine, "traço"));
        const double width = real();
        if (width < 0)
            throw damaged(QStringLiteral("espessura de traço negativa"));
        const QBrush b = brushValue();
        const auto cap =
            Qt::PenCapStyle(choice(uint32(), Qt::FlatCap, Qt::RoundCap, "ponta de traço"));
        if (cap != Qt::FlatCap && cap != Qt::SquareCap && cap != Qt::RoundCap)
            throw damaged(QStringLiteral("ponta de traço desconhecida (%1)").arg(int(cap)));
        const auto join =
            Qt::PenJoinStyle(choice(uint32(), Qt::MiterJoin, Qt::SvgMiterJoin, "junção de traço"));
        if (join != Qt::MiterJoin && join != Qt::BevelJoin && join != Qt::RoundJoin
            && join != Qt::SvgMiterJoin)
            throw damaged(QStringLiteral("junção de traço desconhecida (%1)").arg(int(join)));
        const double miterLimit = real();
        const bool cosmetic = boolean();
        QPen p(b, width, style, cap, join);
        p.setMiterLimit(miterLimit);
        p.setCosmetic(cosmetic);
        if (style == Qt::CustomDashLine) {
            const qsizetype length = count(8);
            QList<qreal> pattern;
            pattern.reserve(length);
            for (qsizetype i = 0; i < length; ++i)
                pattern.append(real());
            // Qt refuses patterns of an odd length or with negative entries.
            if (pattern.size() % 2 != 0
                || std::any_of(pattern.begin(), pattern.end(), [](qreal v) { return v < 0; }))
                throw damaged(QStringLiteral("padrão de traço inválido"));
            p.setDashPattern(pattern);
            p.setDashOffset(real());
        }
        return p;
    }

    // Accepts the plain, pattern and gradient styles up to ConicalGradientPattern, and
    // TexturePattern beyond them; the colour and the nine transform entries are always read,
    // matching brushValue in PageOutput.
    QBrush brushValue()
    {
        const quint8 style = byte();
        if (style > Qt::ConicalGradientPattern && style != Qt::TexturePattern)
            throw damaged(QStringLiteral("preenchimento desconhecido (%1)").arg(style));
        const QColor c = color();
        double m[9];
        for (double &value : m)
            value = real();
        QBrush b;
        switch (Qt::BrushStyle(style)) {
        case Qt::LinearGradientPattern:
        case Qt::RadialGradientPattern:
        case Qt::ConicalGradientPattern:
            // The style, already checked to be one of the three gradients, decides which points
            // gradient() reads after the stops.
            b = QBrush(*gradient(Qt::BrushStyle(style)));
            break;
        case Qt::TexturePattern: {
            const QImage texture = image();
            if (texture.isNull())
                throw damaged(QStringLiteral("textura sem imagem"));
            b = QBrush(texture);
            break;
        }
        default:
            b = QBrush(c, Qt::BrushStyle(style));
            break;
        }
        // Set after construction so a gradient or texture brush keeps the colour that was written
        // with it too.
        b.setColor(c);
        b.setTransform(QTransform(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]));
        return b;
    }

    // Stops must lie in [0, 1] and strictly increase: 0, 0.5, 1 is accepted, while 0.5 followed by
    // 0.5 is refused.
    std::unique_ptr<QGradient> gradient(Qt::BrushStyle style)
    {
        const auto spread = QGradient::Spread(
            choice(byte(), QGradient::PadSpread, QGradient::RepeatSpread, "espalhamento"));
        const auto mode = QGradient::CoordinateMode(choice(
            byte(), QGradient::LogicalMode, QGradient::ObjectMode, "coordenadas de gradiente"));
        const auto interpolation =
            QGradient::InterpolationMode(choice(byte(), QGradient::ColorInterpolation,
                                                QGradient::ComponentInterpolation, "interpolação"));
        const qsizetype stopCount = count(8 + kColorBytes);
        QGradientStops stops;
        stops.reserve(stopCount);
        for (qsizetype i = 0; i < stopCount; ++i) {
            const double position = real();
            if (position < 0 || position > 1 || (i > 0 && position <= stops.last().first))
                throw damaged(QStringLiteral("posição de cor de gradiente inválida"));
            stops.append({position, color()});
        }
        std::unique_ptr<QGradient> g;
        if (style == Qt::LinearGradientPattern) {
            const QPointF start = point();
            g = std::make_unique<QLinearGradient>(start, point());
        } else if (style == Qt::RadialGradientPattern) {
            const QPointF center = point();
            const double centerRadius = real();
            const QPointF focal = point();
            g = std::make_unique<QRadialGradient>(center, centerRadius, focal, real());
        } else {
            const QPointF center = point();
            g = std::make_unique<QConicalGradient>(center, real());
        }
        g->setSpread(spread);
        g->setCoordinateMode(mode);
        g->setInterpolationMode(interpolation);
        g->setStops(stops);
        return g;
    }

    // Format_Invalid is 0, so starting the range at Format_Mono refuses it along with any value
    // beyond the last format.
    QImage image()
    {
        if (boolean())
            return {};
        const auto format = QImage::Format(
            choice(uint32(), QImage::Format_Mono, QImage::NImageFormats - 1, "formato de imagem"));
        const qint32 width = int32();
        const qint32 height = int32();
        if (width <= 0 || height <= 0)
            throw damaged(QStringLiteral("imagem de %1 por %2").arg(width).arg(height));
        const qint32 dotsX = int32();
        const qint32 dotsY = int32();
        const double ratio = real();
        if (ratio <= 0)
            throw damaged(QStringLiteral("proporção de imagem inválida"));
        const qsizetype colorCount = count(4);
        if (colorCount > 256)
            throw damaged(QStringLiteral("tabela de cores de %1 cores").arg(colorCount));
        QList<QRgb> table;
        table.reserve(colorCount);
        for (qsizetype i = 0; i < colorCount; ++i)
            table.append(uint32());
        const qint64 lineBytes =
            (qint64(width) * QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8;
        // The pixels must be there before memory is taken for them.
        if (lineBytes <= 0 || lineBytes > remaining() || height > remaining() / lineBytes)
            throw damaged(QStringLiteral("imagem além dos dados"));
        QImage image(width, height, format);
        if (image.isNull())
            throw damaged(QStringLiteral("imagem de %1 por %2").arg(width).arg(height));
        for (int y = 0; y < height; ++y) {
            // Only the used bytes of each line are copied, the same number the writer wrote; the
            // padding after them in the scanline is not filled from the data.
            std::copy_n(m_data + m_pos, lineBytes, image.scanLine(y));
            m_pos += lineBytes;
        }
        if (!table.isEmpty())
            image.setColorTable(table);
        image.setDotsPerMeterX(dotsX);
        image.setDotsPerMeterY(dotsY);
        image.setDevicePixelRatio(ratio);
        return image;
    }

    // Elements are rebuilt with moveTo, lineTo and cubicTo rather than set directly, so the path
    // only ever holds sequences Qt's own calls produce.
    QPainterPath path()
    {
        QPainterPath p;
        const auto fillRule = Qt::FillRule(
            choice(byte(), Qt::OddEvenFill, Qt::WindingFill, "regra de preenchimento"));
        const qsizetype elementCount = count(1 + 8 + 8);
        for (qsizetype i = 0; i < elementCount; ++i) {
            const quint8 type = byte();
            const QPointF at = point();
            // Curves come as their first control point followed by two data elements; a path
            // starts with a move. Anything else would send Qt's path code past its elements.
            if (type == QPainterPath::CurveToElement && i + 2 < elementCount && i > 0) {
                const QPointF c1 = at;
                QPointF more[2];
                for (QPointF &q : more) {
                    if (byte() != QPainterPath::CurveToDataElement)
                        throw damaged(QStringLiteral("curva incompleta"));
                    q = point();
                }
                p.cubicTo(c1, more[0], more[1]);
                i += 2;
            } else if (type == QPainterPath::MoveToElement) {
                p.moveTo(at);
            } else if (type == QPainterPath::LineToElement && i > 0) {
                p.lineTo(at);
            } else {
                throw damaged(QStringLiteral("elemento de caminho fora de ordem"));
            }
        }
        // Setting the rule gives an empty path its first element: only a path with elements
        // or another rule has one.
        if (p.elementCount() > 0 || fillRule != p.fillRule())
            p.setFillRule(fillRule);
        return p;
    }

    // Each case reads its fields in the order the matching write overload in PageOutput wrote
    // them.
    PageItem item()
    {
        switch (const quint8 tag = byte(); Tag(tag)) {
        case Tag::Text: {
            PageText t;
            t.box = rect();
            t.clip = rect();
            t.text = string();
            t.font = font();
            t.color = color();
            t.alignment = Qt::Alignment(int(uint32()));
            return t;
        }
        case Tag::Line: {
            PageLine l;
            l.from = point();
            l.to = point();
            l.pen = pen();
            return l;
        }
        case Tag::Rect: {
            PageRect r;
            r.rect = rect();
            r.pen = pen();
            r.brush = brush();
            r.radius = real();
            return r;
        }
        case Tag::Ellipse: {
            PageEllipse e;
            e.rect = rect();
            e.pen = pen();
            e.brush = brush();
            return e;
        }
        case Tag::Picture: {
            PagePicture p;
            p.rect = rect();
            p.clip = rect();
            p.image = image();
            return p;
        }
        case Tag::Path: {
            PagePath p;
            p.path = path();
            p.pen = pen();
            p.brush = brush();
            p.clip = rect();
            return p;
        }
        default:
            throw damaged(QStringLiteral("item de tipo desconhecido (%1)").arg(tag));
        }
    }

private:
    // need() runs before the bytes are read, so a short input throws instead of reading past
    // m_size.
    template <typename T>
    T get()
    {
        need(sizeof(T));
        const T value = qFromBigEndian<T>(m_data + m_pos);
        m_pos += sizeof(T);
        return value;
    }

    // The value numbered next in `table`, read where it is first used.
    template <typename T>
    T shared(std::vector<T> &table, T (PageInput::*read)())
    {
        const quint32 number = uint32();
        if (number < table.size())
            return table[number];
        if (number != table.size())
            throw damaged(QStringLiteral("referência a um valor ainda não lido"));
        table.push_back((this->*read)());
        return table.back();
    }

    // Points into the caller's array; m_pos advances only after need() has confirmed the bytes
    // exist.
    const uchar *m_data;
    qint64 m_size;
    qint64 m_pos = 0;
    QByteArray m_colorBytes;
    QBuffer m_colorBuffer;
    QDataStream m_colorStream;
    std::vector<QFont> m_fonts;
    std::vector<QPen> m_pens;
    std::vector<QBrush> m_brushes;
};

} // namespace

// Shared-value numbering starts afresh for each page, so every page's bytes decode on their own.
QByteArray encodePage(const Page &page)
{
    QByteArray bytes;
    ColorBytes colors;
    SharedValues shared;
    PageOutput out(bytes, colors, &shared);
    out.int32(page.number());
    out.real(page.size().width());
    out.real(page.size().height());
    const QMarginsF margins = page.margins();
    out.real(margins.left());
    out.real(margins.top());
    out.real(margins.right());
    out.real(margins.bottom());
    out.count(qsizetype(page.items().size()));
    for (const PageItem &item : page.items())
        out.item(item);
    // Compression level 1 is used; qCompress's four-byte size prefix is what decodePage checks
    // first.
    return qCompress(bytes, 1);
}

// Nothing from the page data is allocated until its declared size has passed the limits below.
Page decodePage(const QByteArray &bytes)
{
    // qCompress puts the unpacked size first; it is checked before qUncompress allocates it.
    if (bytes.size() < 4)
        throw damaged(QStringLiteral("faltam dados"));
    // The prefix is read big-endian: bytes 00 01 00 00 declare 65,536 unpacked bytes.
    const qint64 declared = (qint64(quint8(bytes[0])) << 24) | (quint8(bytes[1]) << 16)
                            | (quint8(bytes[2]) << 8) | quint8(bytes[3]);
    // A page whose compressed data after the prefix is 100 bytes may declare at most 110,000
    // unpacked bytes; zero, or anything beyond kLargestPage, is refused too.
    if (declared == 0 || declared > kLargestPage || declared > (bytes.size() - 4) * kLargestRatio)
        throw damaged(QStringLiteral("tamanho declarado impossível"));
    // Comparing the result with the declared size catches failed decompression, since a failed
    // qUncompress gives an empty array and an empty size is refused above.
    const QByteArray raw = qUncompress(bytes);
    if (raw.size() != declared)
        throw damaged(QStringLiteral("a compressão não confere"));

    PageInput in(raw);
    const qint32 number = in.int32();
    const double width = in.real();
    const double height = in.real();
    const double left = in.real();
    const double top = in.real();
    const double right = in.real();
    const double bottom = in.real();
    Page page(number, QSizeF(width, height), QMarginsF(left, top, right, bottom));
    // The smallest item, a line, takes more than 32 bytes.
    const qsizetype itemCount = in.count(32);
    for (qsizetype i = 0; i < itemCount; ++i)
        page.add(in.item());
    // Bytes left after the last item mean the data does not match what encodePage writes, so they
    // are treated as damage rather than ignored.
    if (in.remaining() != 0)
        throw damaged(QStringLiteral("sobram bytes depois do último item"));
    return page;
}

} // namespace vq
