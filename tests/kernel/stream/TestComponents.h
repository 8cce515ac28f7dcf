/*
 * Provides two registrable classes for stream tests. TTestPanel is a Control that accepts child
 * controls and publishes one property of each kind the stream handles, including defaults,
 * conditional storage for Color and Font, a property that is not stored, a getter-only property
 * and one defined property. TTestThing is a plain Component with a single reference property.
 * registerTestClasses adds both classes to the ClassRegistry singleton so their factories can be
 * found by class name. TTestPanel counts its loaded() calls, appends its name to a list shared by
 * all panels, and records whether Count was set while loading.
 */
#pragma once

#include "kernel/ClassRegistry.h"
#include "kernel/Control.h"
#include "kernel/Picture.h"
#include "kernel/StringList.h"

#include <QVariantList>

// Small classes that use every kind of published property the stream knows.
namespace streamtest {

// A function-local static, built on the first call, so the reference that withEnum keeps stays
// valid for the rest of the program; optionEnum below works the same way.
inline const vq::EnumInfo &kindEnum()
{
    static const vq::EnumInfo info{
        QStringLiteral("TKind"),
        {QStringLiteral("kdNone"), QStringLiteral("kdSome"), QStringLiteral("kdAll")}};
    return info;
}

inline const vq::EnumInfo &optionEnum()
{
    static const vq::EnumInfo info{
        QStringLiteral("TOptions"),
        {QStringLiteral("opFirst"), QStringLiteral("opSecond"), QStringLiteral("opThird")}};
    return info;
}

// A control that holds other controls and publishes one property of every kind.
class TTestPanel : public vq::Control
{
public:
    // Turned on so that streams and tests can give this panel child controls.
    explicit TTestPanel(vq::Component *owner = nullptr) : vq::Control(owner)
    {
        setAcceptsControls(true);
    }

    static const vq::ClassInfo &staticClassInfo()
    {
        using namespace vq;
        // Built once, from the class name, the parent class info, a factory and the property list.
        // The withDefault values match the member initializers (Count 3, Flag true, Options 1), so
        // a new panel already holds its declared defaults, and the two must change together.
        // Secret is marked notStored. ReadOnly reuses the count getter with a null setter, so it
        // can be read but has nothing to assign through.
        static const ClassInfo info(
            QStringLiteral("TTestPanel"), &Control::staticClassInfo(), createOwned<TTestPanel>,
            {published(QStringLiteral("Caption"), PropertyKind::String, &TTestPanel::caption,
                       &TTestPanel::setCaption),
             published(QStringLiteral("Count"), PropertyKind::Integer, &TTestPanel::count,
                       &TTestPanel::setCount)
                 .withDefault(3),
             published(QStringLiteral("Ratio"), PropertyKind::Float, &TTestPanel::ratio,
                       &TTestPanel::setRatio),
             published(QStringLiteral("Flag"), PropertyKind::Boolean, &TTestPanel::flag,
                       &TTestPanel::setFlag)
                 .withDefault(true),
             published(QStringLiteral("Kind"), PropertyKind::Enumeration, &TTestPanel::kind,
                       &TTestPanel::setKind)
                 .withEnum(kindEnum()),
             published(QStringLiteral("Options"), PropertyKind::Set, &TTestPanel::options,
                       &TTestPanel::setOptions)
                 .withEnum(optionEnum())
                 .withDefault(1),
             published(QStringLiteral("Color"), PropertyKind::Color, &Control::color,
                       &Control::setColor)
                 .withDefault(vq::colors::clBtnFace)
                 .storedOnlyWhen([](const Persistent &o) {
                     // Color is stored only when the panel is not using its parent's color; Font,
                     // below, follows the same rule with parentFont().
                     return !static_cast<const Control &>(o).parentColor();
                 }),
             published(QStringLiteral("Cursor"), PropertyKind::Cursor, &Control::cursor,
                       &Control::setCursor)
                 .withDefault(0),
             publishedObject(QStringLiteral("Font"), &Control::font)
                 .storedOnlyWhen([](const Persistent &o) {
                     return !static_cast<const Control &>(o).parentFont();
                 }),
             published(QStringLiteral("Link"), PropertyKind::Reference, &TTestPanel::link,
                       &TTestPanel::setLink),
             published(QStringLiteral("OnClick"), PropertyKind::Event, &TTestPanel::onClick,
                       &TTestPanel::setOnClick),
             publishedObject(QStringLiteral("Lines"), &TTestPanel::lines),
             publishedObject(QStringLiteral("Picture"), &TTestPanel::picture),
             published(QStringLiteral("Secret"), PropertyKind::Integer, &TTestPanel::secret,
                       &TTestPanel::setSecret)
                 .notStored(),
             published(QStringLiteral("ReadOnly"), PropertyKind::Integer, &TTestPanel::count,
                       static_cast<void (TTestPanel::*)(int)>(nullptr))});
        return info;
    }
    const vq::ClassInfo &classInfo() const override { return staticClassInfo(); }

    // Builds a new list on every call. The getter and setter lambdas capture this, so an entry is
    // usable only while its panel is alive. The setter replaces m_values with the value converted
    // by toList().
    QList<vq::DefinedProperty> definedProperties() override
    {
        return {{QStringLiteral("Values"), [this] { return QVariant(m_values); },
                 [this](const QVariant &v) { m_values = v.toList(); }, [] { return true; }}};
    }

    QString caption() const { return m_caption; }
    void setCaption(const QString &value) { m_caption = value; }
    int count() const { return m_count; }
    void setCount(int value)
    {
        m_count = value;
        // Records whether the object was loading when Count was assigned, so tests can tell a
        // value set by a stream from one set by code.
        m_loadingWhenSet = isLoading();
    }
    double ratio() const { return m_ratio; }
    void setRatio(double value) { m_ratio = value; }
    bool flag() const { return m_flag; }
    void setFlag(bool value) { m_flag = value; }
    int kind() const { return m_kind; }
    void setKind(int value) { m_kind = value; }
    int options() const { return m_options; }
    void setOptions(int value) { m_options = value; }
    vq::Component *link() const { return m_link; }
    void setLink(vq::Component *value) { m_link = value; }
    QString onClick() const { return m_onClick; }
    void setOnClick(const QString &value) { m_onClick = value; }
    vq::StringList *lines() { return &m_lines; }
    vq::Picture *picture() { return &m_picture; }
    int secret() const { return m_secret; }
    void setSecret(int value) { m_secret = value; }
    QVariantList values() const { return m_values; }
    void setValues(const QVariantList &values) { m_values = values; }

    // Records the call before handing on to Control::loaded(), so the count and order are already
    // updated by the time the base class runs.
    void loaded() override
    {
        ++loadedCalls;
        loadedOrder().append(name());
        vq::Control::loaded();
    }

    // A single list shared by every panel and every test; nothing in this class clears it, so a
    // test that checks the order has to reset it first.
    static QStringList &loadedOrder()
    {
        static QStringList order;
        return order;
    }

    int loadedCalls = 0;
    bool m_loadingWhenSet = false;

private:
    QString m_caption;
    int m_count = 3;
    double m_ratio = 0.0;
    bool m_flag = true;
    int m_kind = 0;
    int m_options = 1;
    vq::Component *m_link = nullptr;
    QString m_onClick;
    vq::StringList m_lines;
    vq::Picture m_picture;
    int m_secret = 0;
    QVariantList m_values;
};

// A component that is not a control (written after the root's controls).
class TTestThing : public vq::Component
{
public:
    using vq::Component::Component;
    static const vq::ClassInfo &staticClassInfo()
    {
        using namespace vq;
        static const ClassInfo info(QStringLiteral("TTestThing"), &Component::staticClassInfo(),
                                    createOwned<TTestThing>,
                                    {published(QStringLiteral("Target"), PropertyKind::Reference,
                                               &TTestThing::target, &TTestThing::setTarget)});
        return info;
    }
    const vq::ClassInfo &classInfo() const override { return staticClassInfo(); }
    vq::Component *target() const { return m_target; }
    void setTarget(vq::Component *value) { m_target = value; }

private:
    vq::Component *m_target = nullptr;
};

// Must run before reading any stream that names TTestPanel or TTestThing, because the reader looks
// classes up in this registry.
inline void registerTestClasses()
{
    vq::ClassRegistry::instance().registerClass(TTestPanel::staticClassInfo());
    vq::ClassRegistry::instance().registerClass(TTestThing::staticClassInfo());
}

} // namespace streamtest
