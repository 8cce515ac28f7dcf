/*
 * Checks the reflection layer: a ClassInfo lists published properties with getters, setters and
 * defaults, lookups ignore case, nested objects such as Font are reached through their property,
 * and ClassRegistry creates registered classes by name. Sample adds a text property, redeclares
 * Left with a default and publishes Font.
 */
#include "kernel/ClassRegistry.h"
#include "kernel/Control.h"
#include "kernel/Font.h"
#include "kernel/VortiqError.h"

#include <gtest/gtest.h>

using namespace vq;

namespace {

class Sample : public Control
{
public:
    using Control::Control;
    static const ClassInfo &staticClassInfo()
    {
        // Redeclaring Left keeps its inherited place; new ones go after the ancestors'.
        static const ClassInfo info(
            "TSample", &Control::staticClassInfo(), createOwned<Sample>,
            {published("Caption", PropertyKind::String, &Sample::caption, &Sample::setCaption),
             published("Left", PropertyKind::Integer, &Control::left, &Control::setLeft)
                 .withDefault(7),
             publishedObject("Font", &Control::font)});
        return info;
    }
    // Returning the static info lets code that holds a Control reference reach Sample's
    // properties.
    const ClassInfo &classInfo() const override { return staticClassInfo(); }
    QString caption() const { return m_caption; }
    void setCaption(const QString &c) { m_caption = c; }

private:
    QString m_caption;
};

QStringList names(const ClassInfo &info)
{
    QStringList out;
    for (const PropertyInfo &p : info.properties())
        out << p.name;
    return out;
}

} // namespace

TEST(Reflection, StreamOrderIsAncestorsFirstAndRedeclaredKeepTheirPlace)
{
    // Control's properties come first and Left stays in its inherited place; Caption and Font are
    // new, so they follow in declared order.
    EXPECT_EQ(names(Sample::staticClassInfo()),
              QStringList({"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "HelpContext",
                           "Caption", "Font"}));
    // Found as "left" in lower case, and it carries the default given by the redeclaration.
    EXPECT_EQ(Sample::staticClassInfo().findProperty("left")->defaultValue, QVariant(7));
    EXPECT_TRUE(Sample::staticClassInfo().inheritsFrom(Control::staticClassInfo()));
}

TEST(Reflection, ValuesGoThroughGettersAndSetters)
{
    Sample s;
    s.setPropertyValue("Caption", "Olá");
    s.setPropertyValue("Width", 42);
    EXPECT_EQ(s.caption(), "Olá");
    // Values go through the getter and setter, and names match ignoring case; an unknown name
    // throws.
    EXPECT_EQ(s.propertyValue("WIDTH").toInt(), 42);
    EXPECT_THROW(s.propertyValue("Nope"), VortiqError);

    const PropertyInfo *font = s.classInfo().findProperty("Font");
    // object() returns the nested object itself, so setting its Name changes s's font.
    Persistent *nested = font->object(s);
    nested->setPropertyValue("Name", "Arial");
    EXPECT_EQ(s.constFont()->name(), "Arial");
    EXPECT_EQ(nested->classInfo().findProperty("Style")->enumInfo->identifierOf(1), "fsItalic");
}

TEST(Reflection, RegistryCreatesByNameIgnoringCase)
{
    ClassRegistry::instance().registerClass(Sample::staticClassInfo());
    const ClassInfo *info = ClassRegistry::instance().find("tsample");
    ASSERT_NE(info, nullptr);
    Component owner;
    // The factory creates the component with the given owner, which then owns one component.
    Component *made = info->factory()(&owner);
    EXPECT_NE(dynamic_cast<Sample *>(made), nullptr);
    EXPECT_EQ(owner.componentCount(), 1);
    EXPECT_EQ(ClassRegistry::instance().find("TUnknown"), nullptr);
}
