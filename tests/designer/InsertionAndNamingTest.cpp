/*
 * Drives the designer's insertion, naming, renaming and deletion through simulated presses and
 * direct calls, and checks the resulting bounds, parents, names, raised errors and the order of
 * events. InsertionTest stands in for a component palette: its hooks hand the class stored in
 * chosen to each insertion request and clear it once an element is inserted, so each test sets
 * chosen right before the press that should insert. The naming tests compare uniqueName and
 * insertion names against names the root's components already hold. The deletion tests check that
 * a refused deletion leaves every component and every counter untouched.
 */
#include "DesignerFixture.h"

#include <QScrollBar>

using namespace vqtest;

namespace {

// Built once, on the first call, and registered under Component's class info; the failed-insertion
// test expects an insertion of this class to be reported as an error.
const ClassInfo &thingClass()
{
    static const ClassInfo info(QStringLiteral("TThing"), &Component::staticClassInfo(),
                                createOwned<TestThing>);
    return info;
}

// The palette: one class per choice, reset after each insertion like the document does.
class InsertionTest : public DesignerTest
{
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        // asked counts every request, so a test can show that a locked container never consults
        // the palette at all.
        designer->onComponentInserting = [this](TDesigner *, const ClassInfo *&componentClass) {
            ++asked;
            componentClass = chosen;
        };
        // Clearing chosen here means a later press selects instead of inserting again, unless the
        // test chooses a class anew; the log shows that the insertion is reported before the
        // change.
        designer->onComponentInserted = [this](TDesigner *) {
            log << QStringLiteral("inserted");
            chosen = nullptr;
        };
        designer->onChange = [this](TDesigner *) { log << QStringLiteral("change"); };
    }

    const ClassInfo *chosen = nullptr;
    int asked = 0;
    QStringList log;
};

} // namespace

TEST_F(InsertionTest, TheDraggedRectangleBecomesTheBounds)
{
    struct Case
    {
        const char *name;
        QPoint from;
        QPoint to;
        bool snap;
        QRect expected;
    };
    // With snapping the grid step is 8, so a press at (13, 21) snaps to (8, 16). The end is the
    // snapped start plus the offset from it, rounded to whole steps, and both corners count. For
    // example, (19, 17) snaps to (16, 16); the offset to (59, 33) is (43, 17), which rounds to
    // (40, 16). The corners are then (16, 16) and (56, 32), giving 41 by 17. Likewise (14, 22) is
    // (6, 6) from (8, 16), which rounds to 8, giving 9 by 9.
    const Case cases[] = {
        {"a click keeps the default size on the grid", {13, 21}, {13, 21}, true, {8, 16, 65, 17}},
        {"40 by 16 gives 41 by 17", {16, 16}, {56, 32}, true, {16, 16, 41, 17}},
        {"the offset moves in whole steps", {19, 17}, {59, 33}, true, {16, 16, 41, 17}},
        {"offsets count from the snapped start", {13, 21}, {14, 22}, true, {8, 16, 9, 9}},
        {"dragged up and left", {48, 48}, {8, 32}, true, {8, 32, 41, 17}},
        {"without snapping", {13, 21}, {23, 24}, false, {13, 21, 11, 4}},
        {"a one-pixel drag without snapping is a click",
         {13, 21},
         {13, 21},
         false,
         {13, 21, 65, 17}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        designer->setSnapToGrid(c.snap);
        chosen = &TestLabel::staticClassInfo();
        log.clear();
        // Equal points use click, so no move is sent; an insertion without a drag gets the default
        // 65 by 17.
        if (c.from == c.to)
            click(c.from); // no mouse move at all
        else
            drag(c.from, c.to);
        auto *inserted = dynamic_cast<Control *>(designer->selection().current());
        ASSERT_NE(inserted, nullptr);
        EXPECT_EQ(inserted->boundsRect(), c.expected);
        EXPECT_EQ(inserted->parentControl(), root.get());
        EXPECT_EQ(inserted->owner(), root.get());
        EXPECT_EQ(designer->selection().count(), 1);
        EXPECT_EQ(log, (QStringList{"inserted", "change"}));
        // The label is deleted so that the cases do not pile labels up on the root.
        delete inserted;
    }
}

TEST_F(InsertionTest, InsertsIntoTheContainerUnderThePressOnTheScrolledGrid)
{
    // The tall root lets the panel scroll by 43, so the press has to be taken from view to content
    // coordinates before snapping.
    root->setBounds(0, 0, 600, 2000);
    panel->verticalScrollBar()->setValue(43);
    TestBox *band = addBox(QRect(0, 37, 600, 100));
    TestLabel *label = addLabel(QRect(10, 10, 200, 20), band);
    chosen = &TestLabel::staticClassInfo();
    // On the label, which takes no children: its band does. The press is at content (13, 54)
    // and snaps to (8, 48) of the content, not of the scrolled view.
    click(at(label, QPoint(3, 7)));
    auto *inserted = dynamic_cast<Control *>(designer->selection().current());
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->parentControl(), band);
    // The band sits at content y 37, so the snapped content point (8, 48) becomes (8, 11) in the
    // band's own coordinates.
    EXPECT_EQ(inserted->boundsRect().topLeft(), QPoint(8, 48 - 37));
    // The existing label already holds VQLabel1, so the lowest free number is 2.
    EXPECT_EQ(inserted->name(), QStringLiteral("VQLabel2"));
}

TEST_F(InsertionTest, WithoutAClassOrIntoALockedContainerAPressSelects)
{
    TestBox *band = addBox(QRect(0, 0, 600, 100));
    // chosen is still null, so the request is made once and answered with no class, and the press
    // selects the band instead.
    press(at(band, QPoint(50, 50)));
    release(at(band, QPoint(50, 50)));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(selected(), QList<Component *>{band});

    // With dlInsert on the band, the designer refuses before raising onComponentInserting, so
    // asked stays at 1 and nothing is logged.
    setDesignLock(band, dlInsert);
    chosen = &TestLabel::staticClassInfo();
    press(at(band, QPoint(50, 50)));
    release(at(band, QPoint(50, 50)));
    EXPECT_EQ(asked, 1); // not even asked
    EXPECT_EQ(band->controlCount(), 0);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(InsertionTest, AFailedInsertionLeavesNothingBehind)
{
    chosen = &thingClass();
    // The element is named Thing1 before the insertion fails. The failure goes to the fixture's
    // error list instead of escaping the event, no component remains, nothing is logged and the
    // drag state is over.
    drag(QPoint(20, 20), QPoint(60, 60));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Componente \"Thing1\" não é visual.")});
    EXPECT_EQ(root->componentCount(), 0);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(engine().isDragging());
}

TEST_F(InsertionTest, DraggingShowsTheOutlineAndTheSizeHint)
{
    chosen = &TestLabel::staticClassInfo();
    press(QPoint(16, 16));
    // Only a move draws the outline. The hint then shows 41 by 17, which is the size the same drag
    // produces in TheDraggedRectangleBecomesTheBounds.
    EXPECT_TRUE(engine().canvas()->shapes().isEmpty()); // nothing before the first step
    moveTo(QPoint(56, 32));
    EXPECT_EQ(engine().canvas()->shapes(),
              (QList<TDsgEngCanvas::Shape>{
                  {QRect(QPoint(17, 17), QPoint(56, 32)), TDsgEngCanvas::OutlineA}}));
    EXPECT_EQ(engine().hint().text(), QStringLiteral("41 x 17"));
    // Escape ends the drag, so the later release inserts nothing.
    key(Qt::Key_Escape);
    EXPECT_FALSE(engine().isDragging());
    release(QPoint(56, 32));
    EXPECT_EQ(root->componentCount(), 0);
}

TEST_F(DesignerTest, UniqueNamesUseTheLowestFreeNumber)
{
    struct Case
    {
        QString className;
        QString expected;
    };
    auto *lower = new TestLabel(root.get());
    lower->setName(QStringLiteral("vqlabel1")); // blocks VQLabel1: case is ignored
    // A base name loses one leading T in either case, unless the T is the whole name. It then gets
    // the lowest number that no component uses, compared without case: tband gives band1, T gives
    // T1, and Label, which has no prefix, gives Label1.
    const Case cases[] = {
        {QStringLiteral("TVQLabel"), QStringLiteral("VQLabel2")},
        {QStringLiteral("TKorvaLabel"), QStringLiteral("KorvaLabel1")},
        {QStringLiteral("tband"), QStringLiteral("band1")},
        {QStringLiteral("T"), QStringLiteral("T1")},
        {QStringLiteral("Label"), QStringLiteral("Label1")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(designer->uniqueName(c.className), c.expected);

    // The handler receives the class name as it was given and may replace the result; other bases
    // keep the default numbering.
    designer->onGetUniqueName = [](TDesigner *, const QString &base, QString &name) {
        if (base == QStringLiteral("TKorvaLabel"))
            name = QStringLiteral("Title");
    };
    EXPECT_EQ(designer->uniqueName(QStringLiteral("TKorvaLabel")), QStringLiteral("Title"));
    EXPECT_EQ(designer->uniqueName(QStringLiteral("TVQLabel")), QStringLiteral("VQLabel2"));
}

TEST_F(InsertionTest, InsertedNamesCountUpAndFreedNamesComeBack)
{
    QStringList names;
    for (int i = 0; i < 2; ++i) {
        chosen = &TestLabel::staticClassInfo();
        click(QPoint(16 + 100 * i, 16));
        names << designer->selection().current()->name();
    }
    EXPECT_EQ(names, (QStringList{"VQLabel1", "VQLabel2"}));
    // Deleting VQLabel1 frees its number, so the third insertion takes 1 again instead of 3.
    delete root->findComponent(QStringLiteral("VQLabel1"));
    chosen = &TestLabel::staticClassInfo();
    click(QPoint(216, 16));
    EXPECT_EQ(designer->selection().current()->name(), QStringLiteral("VQLabel1"));
}

TEST_F(DesignerTest, RenameChecks)
{
    TestLabel *a = addLabel(QRect(0, 0, 5, 5));
    // The two labels are VQLabel1 and VQLabel2; stranger is created without an owner.
    addLabel(QRect(0, 0, 5, 5));
    TestLabel stranger;
    designer->onValidateName = [](TDesigner *, const QString &name, bool &valid) {
        if (name == QStringLiteral("Forbidden"))
            valid = false;
    };
    struct Case
    {
        const char *name;
        Component *element;
        QString newName;
        QString error;
    };
    // A refusal arrives as a thrown VortiqError, and the loop compares its message; no throw
    // leaves the empty string. Names are compared without case, so a's own name in another case
    // passes while VQLabel2 in lower case is taken.
    const Case cases[] = {
        {"a free identifier", a, QStringLiteral("Title"), QString()},
        {"not an identifier", a, QStringLiteral("2nd"),
         QStringLiteral("''2nd'' não é um nome de componete válido")},
        {"vetoed by the handler", a, QStringLiteral("Forbidden"),
         QStringLiteral("''Forbidden'' não é um nome de componete válido")},
        {"taken in another case", a, QStringLiteral("vqlabel2"),
         QStringLiteral("Um componente nomeado vqlabel2 já existe")},
        {"its own name in another case", a, QStringLiteral("vqLABEL1"), QString()},
        {"an empty name is not checked", a, QString(), QString()},
        {"elements of other roots are not checked", &stranger, QStringLiteral("2nd"), QString()},
    };
    for (const Case &c : cases) {
        QString error;
        try {
            designer->checkElementRename(c.element, c.element->name(), c.newName);
        } catch (const VortiqError &e) {
            error = e.message();
        }
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST_F(DesignerTest, DeletionObeysLocksOnElementsAndTheirChildren)
{
    TestBox *band1 = addBox(QRect(0, 0, 600, 100));
    TestBox *band2 = addBox(QRect(0, 100, 600, 100));
    TestLabel *locked1 = addLabel(QRect(10, 10, 50, 20), band1);
    TestLabel *locked2 = addLabel(QRect(10, 10, 50, 20), band2);
    // Both labels carry lock value 7, so any deletion that reaches them, directly or through their
    // bands, is refused.
    setDesignLock(locked1, 7);
    setDesignLock(locked2, 7);
    struct Case
    {
        QList<Component *> selection;
        QString error;
    };
    // A single refused element is named in the message, and a refusal among several selected bands
    // gets a general message. Having the root in the selection does not hide the locked label.
    const Case cases[] = {
        {{band1},
         QStringLiteral("Componente \"TestBox1\" ou filho não pode \r\n"
                        "ser deletado, porque está travado.")},
        {{band1, band2},
         QStringLiteral("Alguns componentes estão travados. Não pode ser deletado")},
        {{root.get(), locked2},
         QStringLiteral("Componente \"VQLabel2\" ou filho não pode \r\n"
                        "ser deletado, porque está travado.")},
    };
    for (const Case &c : cases) {
        designer->selectComponents(c.selection);
        resetCounts();
        QString error;
        try {
            designer->deleteSelection();
        } catch (const VortiqError &e) {
            error = e.message();
        }
        EXPECT_EQ(error, c.error);
        // The refusal comes before anything changes: all four components remain, and neither a
        // change nor a selection event fires.
        EXPECT_EQ(root->componentCount(), 4);
        EXPECT_EQ(changes + selectionChanges, 0);
    }
}

TEST_F(DesignerTest, DeletingAContainerTakesItsSelectedChildrenAlong)
{
    TestBox *band = addBox(QRect(0, 0, 600, 100));
    TestLabel *a = addLabel(QRect(10, 10, 50, 20), band);
    TestLabel *b = addLabel(QRect(10, 10, 50, 20));
    addLabel(QRect(100, 10, 50, 20), band);
    // Deleting the band also removes its children, including the unselected third label, and b
    // goes too. The root itself is not deleted and ends up as the only selection.
    designer->selectComponents({root.get(), band, b, a});
    resetCounts();
    designer->deleteSelection();
    EXPECT_EQ(selected(), QList<Component *>{root.get()});
    EXPECT_EQ(root->componentCount(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(selectionChanges, 1);

    designer->deleteSelection(); // only the root: nothing
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(selected(), QList<Component *>{root.get()});
}
