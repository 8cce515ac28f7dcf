/*
 * Declares two element classes whose static class info publishes properties by name, kind and
 * getter/setter pair, so the property grid reaches their values only through that table. Sample
 * covers every property kind, and some of its setters refuse or ignore values. Other publishes
 * only Level and Caption, in the opposite order and over differently placed fields. Each
 * staticClassInfo builds its table on the first call as a function-local static, and classInfo
 * returns that table for every instance.
 */
#pragma once

#include "kernel/Control.h"
#include "kernel/Picture.h"
#include "kernel/StringList.h"
#include "kernel/VortiqError.h"

// Two element classes for the property grid's tests. Both publish Caption and Level, each
// through its own class (so the grid must call each object's own accessors); only Sample has
// the other kinds.
class Sample : public vq::Control
{
public:
    // The enum tables are statics too, so they live as long as info; both are built on the first
    // call and shared by every Sample.
    static const vq::ClassInfo &staticClassInfo()
    {
        using namespace vq;
        using S = Sample;
        // Shape is stored as an index into these names: 0 is shRound, 2 is shStar.
        static const EnumInfo shapes{
            QStringLiteral("TSampleShape"),
            {QStringLiteral("shRound"), QStringLiteral("shSquare"), QStringLiteral("shStar")}};
        // Styles is a set stored as one bit per name in the order listed, so ssWide alone is 2 and
        // ssWide with ssTall is 6, as the grid tests expect.
        static const EnumInfo styles{
            QStringLiteral("TSampleStyles"),
            {QStringLiteral("ssBold"), QStringLiteral("ssWide"), QStringLiteral("ssTall")}};
        // Font uses Control's own accessor, while Lines and Picture use Sample's. publishedObject
        // takes a getter only, which returns the object to edit.
        static const ClassInfo info(
            QStringLiteral("TSample"), &Control::staticClassInfo(), createOwned<Sample>,
            {published(QStringLiteral("Caption"), PropertyKind::String, &S::caption,
                       &S::setCaption),
             published(QStringLiteral("Level"), PropertyKind::Integer, &S::level, &S::setLevel),
             published(QStringLiteral("Ratio"), PropertyKind::Float, &S::ratio, &S::setRatio),
             published(QStringLiteral("Shape"), PropertyKind::Enumeration, &S::shape, &S::setShape)
                 .withEnum(shapes),
             published(QStringLiteral("Styles"), PropertyKind::Set, &S::styles, &S::setStyles)
                 .withEnum(styles),
             published(QStringLiteral("Shown"), PropertyKind::Boolean, &S::shown, &S::setShown),
             published(QStringLiteral("Tint"), PropertyKind::Color, &S::tint, &S::setTint),
             published(QStringLiteral("Partner"), PropertyKind::Reference, &S::partner,
                       &S::setPartner),
             published(QStringLiteral("Percent"), PropertyKind::Integer, &S::percent,
                       &S::setPercent),
             publishedObject(QStringLiteral("Font"), &Control::font),
             publishedObject(QStringLiteral("Lines"), &S::lines),
             publishedObject(QStringLiteral("Picture"), &S::picture)});
        return info;
    }
    const vq::ClassInfo &classInfo() const override { return staticClassInfo(); }

    QString caption() const { return m_caption; }
    void setCaption(const QString &v) { m_caption = v; }
    int level() const { return m_level; }
    // Levels are never negative: a file or an edit that tries is refused.
    void setLevel(int v)
    {
        // Throwing is how a refused value reaches the grid, which reports the message; m_level
        // keeps its old value.
        if (v < 0)
            throw vq::VortiqError(QStringLiteral("Nível negativo"));
        m_level = v;
    }
    double ratio() const { return m_ratio; }
    void setRatio(double v) { m_ratio = v; }
    int shape() const { return m_shape; }
    void setShape(int v) { m_shape = v; }
    int styles() const { return m_styles; }
    void setStyles(int v) { m_styles = v; }
    bool shown() const { return m_shown; }
    void setShown(bool v) { m_shown = v; }
    // Tint holds a colour as an int; the grid tests expect clRed to be stored as 0x0000FF.
    int tint() const { return m_tint; }
    void setTint(int v) { m_tint = v; }
    // Only another Sample may be a partner; anything else clears the link.
    Sample *partner() const { return m_partner; }
    // The setter stores the pointer as given; the grid test expects an Other offered as partner to
    // be refused before this point.
    void setPartner(Sample *v) { m_partner = v; }
    int percent() const { return m_percent; }
    // Out-of-range values are ignored, as a report's zoom does.
    void setPercent(int v)
    {
        // Values outside 1..300 leave m_percent unchanged without any error, so 500 keeps the
        // default 100.
        if (v >= 1 && v <= 300)
            m_percent = v;
    }
    // These return the members' addresses, so the string list and picture live and die with their
    // Sample and are edited in place.
    vq::StringList *lines() { return &m_lines; }
    vq::Picture *picture() { return &m_picture; }

private:
    QString m_caption;
    int m_level = 0;
    // A fresh Sample shows "0.5" as its Ratio in the grid.
    double m_ratio = 0.5;
    int m_shape = 0;
    int m_styles = 0;
    bool m_shown = true;
    int m_tint = 0;
    Sample *m_partner = nullptr;
    int m_percent = 100;
    vq::StringList m_lines;
    vq::Picture m_picture;
};

// Other's own table lists Level before Caption, and its fields sit behind padding, so only its own
// accessors reach them correctly.
class Other : public vq::Control
{
public:
    static const vq::ClassInfo &staticClassInfo()
    {
        using namespace vq;
        using O = Other;
        static const ClassInfo info(
            QStringLiteral("TOther"), &Control::staticClassInfo(), createOwned<Other>,
            {published(QStringLiteral("Level"), PropertyKind::Integer, &O::level, &O::setLevel),
             published(QStringLiteral("Caption"), PropertyKind::String, &O::caption,
                       &O::setCaption)});
        return info;
    }
    const vq::ClassInfo &classInfo() const override { return staticClassInfo(); }

    QString caption() const { return m_text; }
    void setCaption(const QString &v) { m_text = v; }
    int level() const { return m_value; }
    void setLevel(int v) { m_value = v; }

private:
    [[maybe_unused]] double m_padding[4] = {}; // a layout unlike Sample's
    QString m_text;
    int m_value = 0;
};
