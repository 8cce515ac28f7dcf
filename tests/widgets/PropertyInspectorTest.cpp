/*
 * Tests the property grid against the sample classes. With several objects, it shows only the
 * properties they share and blanks values that differ. Every edit, whether typed, picked, ticked
 * or made in a dialog, must go through each object's own setter. Refused values are reported
 * through the model's onError hook and leave the objects unchanged. Dialogs are replaced through
 * the grid's Dialogs hooks, so no window opens.
 */
#include "InspectorSamples.h"

#include "widgets/PropertyCellEditor.h"
#include "widgets/TPropertyInspector.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vq;

namespace {

// Two Samples and an Other, owned by one component, in a shown grid that records its errors.
class PropertyInspectorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_a = createOwned<Sample>(&m_owner);
        m_a->setName(QStringLiteral("SampleA"));
        m_b = createOwned<Sample>(&m_owner);
        m_b->setName(QStringLiteral("SampleB"));
        m_c = createOwned<Other>(&m_owner);
        m_c->setName(QStringLiteral("OtherC"));
        // Errors are collected in m_errors instead of shown, so each test can compare the exact
        // messages.
        m_grid.model().onError = [this](const QString &message) { m_errors << message; };
        m_grid.resize(300, 600);
        m_grid.show();
    }

    // Each call replaces the grid's objects; rows are then looked up afresh through row().
    void show(const QList<Persistent *> &objects) { m_grid.setObjects(objects); }
    PropertyRow &row(const char *path)
    {
        // Nested rows use dotted paths, such as Font.Name or Styles.ssWide.
        PropertyRow *r = m_grid.model().findRow(QString::fromLatin1(path));
        if (!r)
            throw std::runtime_error(std::string("no row ") + path);
        return *r;
    }
    QString text(const char *path) { return row(path).text; }
    // Enter in an editor commits it once the event loop runs, as in the program.
    static void pressEnter(QWidget *input)
    {
        QTest::keyClick(input, Qt::Key_Return);
        // Without processing events, the commit queued by Enter would not have run yet when the
        // test checks the objects.
        QCoreApplication::processEvents();
    }

    // Opens the value editor of a property and returns its input.
    template <class W>
    W *openEditor(const char *path)
    {
        // editProperty returns false when it cannot open an editor for the path.
        if (!m_grid.editProperty(QString::fromLatin1(path))) {
            ADD_FAILURE() << "editProperty failed " << path;
            return nullptr;
        }
        // The editor is an index widget in the value column (1). Its input is the real control,
        // cast to the type the test expects; the result is null if the type differs.
        auto *cell = qobject_cast<PropertyCellEditor *>(
            m_grid.indexWidget(m_grid.model().indexOf(&row(path), 1)));
        return cell ? qobject_cast<W *>(cell->input()) : nullptr;
    }

    Component m_owner;
    Sample *m_a = nullptr;
    Sample *m_b = nullptr;
    Other *m_c = nullptr;
    TPropertyInspector m_grid;
    QStringList m_errors;
};

TEST_F(PropertyInspectorTest, ShowsWhatAllObjectsHaveAndBlanksValuesTheyDoNotShare)
{
    m_a->setLevel(3);
    m_c->setLevel(3);
    m_a->setCaption(QStringLiteral("Total"));
    m_c->setCaption(QStringLiteral("Soma"));
    show({m_a, m_c});
    EXPECT_EQ(text("Level"), QStringLiteral("3"));
    EXPECT_TRUE(row("Caption").mixed);
    EXPECT_EQ(text("Caption"), QString());
    EXPECT_EQ(m_grid.model().findRow(QStringLiteral("Ratio")), nullptr); // Other has none
    EXPECT_EQ(m_grid.model().findRow(QStringLiteral("Name")), nullptr);  // names are unique

    show({m_a});
    EXPECT_EQ(text("Name"), QStringLiteral("SampleA"));
    EXPECT_EQ(text("Ratio"), QStringLiteral("0.5"));
    EXPECT_EQ(text("Font"), QStringLiteral("(TFont)"));
    EXPECT_EQ(text("Picture"), QStringLiteral("(None)"));
    EXPECT_EQ(text("Font.Name"), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(text("Styles.ssWide"), QStringLiteral("False"));
}

TEST_F(PropertyInspectorTest, AnEditGoesThroughEveryObjectsOwnSetter)
{
    show({m_a, m_c});
    QSignalSpy changed(&m_grid.model(), &PropertyInspectorModel::propertyChanged);

    // Level is published by both classes, so one edit must reach Sample's setter and Other's
    // setter.
    auto *spin = openEditor<QSpinBox>("Level");
    ASSERT_NE(spin, nullptr);
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("42"));
    pressEnter(spin);
    EXPECT_EQ(m_a->level(), 42);
    EXPECT_EQ(m_c->level(), 42);

    auto *line = openEditor<QLineEdit>("Caption");
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, QStringLiteral("Total geral"));
    pressEnter(line);
    EXPECT_EQ(m_a->caption(), QStringLiteral("Total geral"));
    EXPECT_EQ(m_c->caption(), QStringLiteral("Total geral"));
    EXPECT_EQ(text("Caption"), QStringLiteral("Total geral"));
    // Exactly one propertyChanged signal is expected per committed edit.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("Level"));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(u'\n').toStdString();
}

TEST_F(PropertyInspectorTest, LeavingAnUntouchedCellOfDifferingValuesChangesNothing)
{
    m_a->setLevel(1);
    m_c->setLevel(2);
    show({m_a, m_c});
    QSignalSpy changed(&m_grid.model(), &PropertyInspectorModel::propertyChanged);
    ASSERT_NE(openEditor<QSpinBox>("Level"), nullptr);
    // Moving the current cell commits the open editor. The cell was blank for the differing values
    // and was not touched, so nothing may be written.
    m_grid.setCurrentIndex(m_grid.model().indexOf(&row("Caption"), 1)); // commits the editor
    EXPECT_EQ(m_a->level(), 1);
    EXPECT_EQ(m_c->level(), 2);
    EXPECT_EQ(changed.size(), 0);
}

TEST_F(PropertyInspectorTest, RefusedValuesAreReportedAndLeaveTheObjectsAsTheyWere)
{
    m_a->setPartner(m_b);
    struct Case
    {
        const char *path;
        QVariant value;
        QString message;
    };
    // Each value is refused for its own reason: Level's setter throws, and Percent's setter
    // ignores 500. Partner is refused because m_c is an Other. Name is refused once for being
    // taken and once for its form.
    const Case cases[] = {
        {"Level", -5, QStringLiteral("Nível negativo")},
        {"Percent", 500, QStringLiteral("O valor \"500\" não é válido para Percent!.")},
        {"Partner", QVariant::fromValue<Component *>(m_c),
         QStringLiteral("O valor \"OtherC\" não é válido para Partner!.")},
        {"Name", QStringLiteral("SampleB"),
         QStringLiteral("Um componente nomeado SampleB já existe")},
        {"Name", QStringLiteral("1st"),
         QStringLiteral("\"1st\" não é um nome de componente válido")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // The grid is shown afresh each round, so row() finds the rows of m_a alone.
        show({m_a});
        m_errors.clear();
        EXPECT_FALSE(m_grid.model().assign(row(c.path), c.value));
        EXPECT_EQ(m_errors, QStringList{c.message});
    }
    // After all five refusals, m_a still holds its defaults and its partner m_b.
    EXPECT_EQ(m_a->level(), 0);
    EXPECT_EQ(m_a->percent(), 100);
    EXPECT_EQ(m_a->partner(), m_b);
    EXPECT_EQ(m_a->name(), QStringLiteral("SampleA"));
}

TEST_F(PropertyInspectorTest, ARenameMustPassTheCheckGiven)
{
    // The hook runs before a rename and refuses a name by throwing; its message is reported like
    // any other refusal.
    m_grid.model().onCheckRename = [](Component *, const QString &name) {
        if (name.startsWith(u'X'))
            throw VortiqError(QStringLiteral("Nome recusado"));
    };
    show({m_a});
    EXPECT_FALSE(m_grid.model().assign(row("Name"), QStringLiteral("Xis")));
    EXPECT_EQ(m_errors, QStringList{QStringLiteral("Nome recusado")});
    EXPECT_TRUE(m_grid.model().assign(row("Name"), QStringLiteral("Total")));
    EXPECT_EQ(m_a->name(), QStringLiteral("Total"));
}

TEST_F(PropertyInspectorTest, BooleansAndSetMembersAreCheckBoxesOverAllObjects)
{
    m_b->setShown(false);
    m_b->setStyles(4);
    show({m_a, m_b});
    const QModelIndex shown = m_grid.model().indexOf(&row("Shown"), 1);
    // m_a shows true and m_b false, so the box is partly checked; checking it must set both
    // objects.
    EXPECT_EQ(shown.data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked);
    m_grid.model().setData(shown, Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(m_a->shown());
    EXPECT_TRUE(m_b->shown());

    m_grid.model().setData(m_grid.model().indexOf(&row("Styles.ssWide"), 1), Qt::Checked,
                           Qt::CheckStateRole);
    // Ticking a set member adds its bit to each object's own value: for m_a 0 | 2 = 2, and for m_b
    // 4 | 2 = 6.
    EXPECT_EQ(m_a->styles(), 2);
    EXPECT_EQ(m_b->styles(), 6); // its own ssTall stays
    // The two sets now differ, so the combined text is blank.
    EXPECT_EQ(text("Styles"), QString());
    show({m_b});
    EXPECT_EQ(text("Styles"), QStringLiteral("[ssWide,ssTall]"));
}

TEST_F(PropertyInspectorTest, ListsOfIdentifiersNamesAndColours)
{
    show({m_a});
    auto *shape = openEditor<QComboBox>("Shape");
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->count(), 3);
    // The editor acts on activated, which setCurrentIndex does not emit, so the test emits it by
    // hand.
    shape->setCurrentIndex(2);
    emit shape->activated(2);
    EXPECT_EQ(m_a->shape(), 2);

    auto *partner = openEditor<QComboBox>("Partner");
    ASSERT_NE(partner, nullptr);
    const int b = partner->findText(QStringLiteral("SampleB"));
    ASSERT_GT(b, 0);
    // Row 0 is the empty entry meaning no partner, so SampleB must sit at row 1 or later.
    EXPECT_EQ(partner->itemText(0), QString()); // no partner
    partner->setCurrentIndex(b);
    emit partner->activated(b);
    EXPECT_EQ(m_a->partner(), m_b);

    struct Case
    {
        QString typed;
        int tint;
        bool refused;
    };
    // Both colour names and $ hex values are accepted. clRed stores 0x0000FF, so the low byte
    // holds red. An unknown name is refused and keeps the previous 0xFF0000.
    const Case colours[] = {{QStringLiteral("clRed"), 0x0000FF, false},
                            {QStringLiteral("$00FF0000"), 0xFF0000, false},
                            {QStringLiteral("vermelho"), 0xFF0000, true}};
    for (const Case &c : colours) {
        SCOPED_TRACE(c.typed.toStdString());
        m_errors.clear();
        auto *tint = openEditor<QComboBox>("Tint");
        ASSERT_NE(tint, nullptr);
        tint->lineEdit()->selectAll();
        QTest::keyClicks(tint->lineEdit(), c.typed);
        pressEnter(tint->lineEdit());
        EXPECT_EQ(m_a->tint(), c.tint);
        EXPECT_EQ(m_errors.size(), c.refused ? 1 : 0);
    }
    // 0xFF0000, left in place by the refused case, is shown by its name.
    EXPECT_EQ(text("Tint"), QStringLiteral("clBlue"));
}

TEST_F(PropertyInspectorTest, DialogsChangeFontsListsTextsAndPictures)
{
    // Red is set on m_a only, to check that the font dialog changes name, size and style but keeps
    // each object's own colour.
    m_a->font()->setColor(colors::clRed);
    show({m_a, m_b});
    TPropertyInspector::Dialogs &dialogs = m_grid.dialogs();
    QFont chosen(QStringLiteral("Courier New"));
    chosen.setPointSize(14);
    chosen.setBold(true);
    dialogs.chooseFont = [&](const QFont &) { return std::optional<QFont>(chosen); };
    // The chosen font is applied to both selected objects.
    m_grid.runDialog(row("Font"));
    for (Sample *s : {m_a, m_b}) {
        EXPECT_EQ(s->font()->name(), QStringLiteral("Courier New"));
        EXPECT_EQ(s->font()->size(), 14);
        EXPECT_EQ(s->font()->style(), int(fsBold));
    }
    EXPECT_EQ(m_a->font()->color(), colors::clRed);
    EXPECT_EQ(text("Font.Size"), QStringLiteral("14"));

    QStringList offered;
    // The hook receives the current lines and returns the new ones to store.
    dialogs.editLines = [&](const QString &, const QStringList &lines) {
        offered = lines;
        return std::optional<QStringList>({QStringLiteral("um"), QStringLiteral("dois")});
    };
    // Lines is applied to both objects and checked on m_b.
    m_grid.runDialog(row("Lines"));
    EXPECT_EQ(m_b->lines()->lines(), (QStringList{QStringLiteral("um"), QStringLiteral("dois")}));
    // Caption is a string but runs the same lines dialog, which joins the lines with a newline;
    // the grid shows the break as a return arrow.
    m_grid.runDialog(row("Caption"));
    EXPECT_EQ(m_a->caption(), QStringLiteral("um\ndois"));
    EXPECT_EQ(text("Caption"), QStringLiteral("um\u21B5dois"));

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.png"));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    const QString notPicture = dir.filePath(QStringLiteral("p.txt"));
    QFile f(notPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("não é figura");
    f.close();
    // The hook reads next each time it is called, so changing next chooses the file for the
    // following run.
    QString next = png;
    dialogs.choosePictureFile = [&] { return std::optional<QString>(next); };
    m_grid.runDialog(row("Picture"));
    EXPECT_EQ(m_a->picture()->image().size(), QSize(4, 3));
    EXPECT_EQ(text("Picture"), QStringLiteral("(TBitmap)"));
    m_errors.clear();
    next = notPicture;
    // A file that is not an image is reported and leaves both pictures as they were, so m_b keeps
    // the 4 by 3 image.
    m_grid.runDialog(row("Picture"));
    EXPECT_EQ(m_errors.size(), 1);
    EXPECT_EQ(m_b->picture()->image().size(), QSize(4, 3));
}

TEST_F(PropertyInspectorTest, CategoriesGroupTheRowsAndTheRestGoesToTheDefault)
{
    PropertyCategories &categories = m_grid.model().categories();
    // Layout matches TControl's Left and any property whose name starts with Wid. Visual and
    // Linkage match by property type, such as TColor for Tint and TComponent for Partner.
    categories.add({QStringLiteral("Layout"),
                    QStringLiteral("TControl"),
                    {QStringLiteral("Left"), QStringLiteral("Wid*")},
                    {}});
    categories.add(
        {QStringLiteral("Visual"), {}, {}, {QStringLiteral("TFont"), QStringLiteral("TColor")}});
    categories.add({QStringLiteral("Linkage"), {}, {}, {QStringLiteral("TComponent")}});
    show({m_a});
    const struct
    {
        const char *path;
        QString category;
    } cases[] = {{"Left", QStringLiteral("Layout")},
                 {"Width", QStringLiteral("Layout")},
                 {"Font", QStringLiteral("Visual")},
                 {"Tint", QStringLiteral("Visual")},
                 {"Partner", QStringLiteral("Linkage")},
                 {"Top", PropertyCategories::defaultCategory()},
                 {"Caption", PropertyCategories::defaultCategory()}};
    // Top and Caption match no entry, so they fall into the default category.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        // Each property row hangs under a row for its category, and parent->name is that category
        // row's title.
        EXPECT_EQ(row(c.path).parent->name, c.category);
    }
}

TEST_F(PropertyInspectorTest, RowsCarryTheirNameAndShownValueForAssistiveTools)
{
    m_a->setLevel(9);
    show({m_a});
    const QModelIndex name = m_grid.model().indexOf(&row("Level"), 0);
    const QModelIndex value = m_grid.model().indexOf(&row("Level"), 1);
    // The name column gives the property name. The value column gives the shown value and names
    // its property in the description.
    EXPECT_EQ(name.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Level"));
    EXPECT_EQ(value.data(Qt::AccessibleTextRole).toString(), QStringLiteral("9"));
    EXPECT_EQ(value.data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Level"));
}

TEST_F(PropertyInspectorTest, RefreshReReadsAndExpandedRowsStayOpen)
{
    show({m_a});
    m_grid.expand(m_grid.model().indexOf(&row("Font")));
    m_a->setLevel(12);
    // The grid keeps the value it read when shown, until refresh reads the objects again.
    EXPECT_EQ(text("Level"), QStringLiteral("0"));
    m_grid.refresh();
    EXPECT_EQ(text("Level"), QStringLiteral("12"));

    show({m_a, m_b});
    // The expanded Font row must stay open after a new object list and after a removal.
    EXPECT_TRUE(m_grid.isExpanded(m_grid.model().indexOf(&row("Font"))));
    m_grid.removeObject(m_b);
    EXPECT_EQ(m_grid.objects(), QList<Persistent *>{m_a});
    EXPECT_TRUE(m_grid.isExpanded(m_grid.model().indexOf(&row("Font"))));
}

} // namespace
