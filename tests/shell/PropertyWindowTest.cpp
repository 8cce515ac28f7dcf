/*
 * Drives the property window through a real, shown frame. The tests open documents, insert labels
 * and make selections on the design surface, then check that the object list and the property grid
 * follow the active document and that picks in the list flow back to the surface. Edits go through
 * the grid's model by property path, as a typed value would, so renames pass the designer's name
 * check and changes mark the document modified. A last test checks that the window's run guard
 * restores its visibility even when the run throws.
 */
#include "ShellFixture.h"

#include "dbe/Query.h"
#include "engine/TVQDBText.h"

#include "shell/TfrmProps.h"
#include "widgets/ObjectComboBox.h"
#include "widgets/TPropertyInspector.h"

#include <QTemporaryDir>

using namespace vq;

namespace {

class PropertyWindowTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp creates the frame's long-lived windows, so the property window can only
        // be fetched after it. The assertion stops a test before anything dereferences a null
        // window.
        ShellFixture::SetUp();
        m_props = m_frame.windows().frmProps;
        ASSERT_NE(m_props, nullptr);
    }

    // listed is what the object list offers and shown is what the grid is editing; the grid holds
    // Persistent pointers rather than Component pointers.
    QList<Component *> listed() const { return m_props->objectList()->objects(); }
    QList<Persistent *> shown() const { return m_props->grid()->objects(); }
    // Converts a component list so it compares equal to the grid's list, using QList's
    // iterator-range constructor and the implicit pointer conversion of each element.
    static QList<Persistent *> persistents(const QList<Component *> &components)
    {
        return QList<Persistent *>(components.begin(), components.end());
    }
    // Finds a grid row by its dotted path, such as Font.Size, and assigns through the model. It
    // returns false both when no row has that path and when the model rejects the value.
    bool assign(const char *path, const QVariant &value)
    {
        PropertyRow *row = m_props->grid()->model().findRow(QString::fromLatin1(path));
        return row && m_props->grid()->model().assign(*row, value);
    }

    TfrmProps *m_props = nullptr;
};

TEST_F(PropertyWindowTest, FollowsTheActiveDocumentAndEmptiesWithTheLastOne)
{
    TfrmDoc *first = newDocument();
    TVQLabel *a = addLabel(first, QRect(10, 10, 40, 20));
    TfrmDoc *second = newDocument();
    TVQLabel *b = addLabel(second, QRect(10, 10, 40, 20));
    TVQLabel *c = addLabel(second, QRect(80, 10, 40, 20));
    // The second document is active after its creation, so selecting both of its labels fills the
    // list, the grid and the list's own selection with b and c.
    second->designer()->selectComponents({b, c});
    EXPECT_EQ(m_props->document(), second);
    EXPECT_EQ(listed(), (QList<Component *>{b, c}));
    EXPECT_EQ(shown(), persistents({b, c}));
    EXPECT_EQ(m_props->objectList()->selected(), (QList<Component *>{b, c}));

    // Activating the first document switches the window to it; selecting there then narrows the
    // grid to a alone.
    activate(first);
    first->designer()->selectComponents({a});
    EXPECT_EQ(m_props->document(), first);
    EXPECT_EQ(listed(), QList<Component *>{a});
    EXPECT_EQ(shown(), persistents({a}));

    // A document the window does not show closes without touching it.
    close(second);
    EXPECT_EQ(m_props->document(), first);
    EXPECT_EQ(listed(), QList<Component *>{a});

    // Closing the last document leaves the window with no document and both views empty.
    close(first);
    EXPECT_EQ(m_props->document(), nullptr);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(PropertyWindowTest, PickingInTheListSelectsOnTheSurfaceAndTheGridFollows)
{
    TfrmDoc *doc = newDocument();
    TVQLabel *a = addLabel(doc, QRect(10, 10, 40, 20));
    TVQLabel *b = addLabel(doc, QRect(80, 10, 40, 20));
    // The signal is emitted directly, as a pick in the list would be. The designer's selection is
    // then read back to show that the pick reached the surface.
    emit m_props->objectList()->picked({b});
    QList<Component *> selected;
    doc->designer()->selection().getList(selected);
    EXPECT_EQ(selected, QList<Component *>{b});
    EXPECT_EQ(shown(), persistents({b}));

    // Only counts are checked for the two-element pick, so the order of the selection is left
    // open.
    emit m_props->objectList()->picked({b, a});
    doc->designer()->selection().getList(selected);
    EXPECT_EQ(selected.size(), 2);
    EXPECT_EQ(shown().size(), 2);
}

TEST_F(PropertyWindowTest, AGridEditChangesTheElementAndEnablesSave)
{
    // Saving first leaves the document unmodified with Save disabled, so the grid edit must be
    // what enables Save.
    QTemporaryDir dir;
    TfrmDoc *doc = newDocument();
    TVQLabel *label = addLabel(doc, QRect(10, 10, 40, 20));
    doc->saveAs(dir.filePath(QStringLiteral("r.rpt")));
    doc->designer()->selectComponents({label});
    // updateCommands recomputes each action's enabled state; without it the check would read a
    // stale state.
    m_frame.updateCommands();
    ASSERT_FALSE(m_frame.action("actSave")->isEnabled());

    ASSERT_TRUE(assign("Caption", QStringLiteral("Total geral")));
    EXPECT_EQ(label->caption(), QStringLiteral("Total geral"));
    EXPECT_TRUE(doc->isModified());
    m_frame.updateCommands();
    EXPECT_TRUE(m_frame.action("actSave")->isEnabled());

    // Nested paths reach subobjects, so Font.Size sets the label font's size. None of these edits
    // shows a message.
    ASSERT_TRUE(assign("Font.Size", 20));
    EXPECT_EQ(label->font()->size(), 20);
    ASSERT_TRUE(assign("Left", 64));
    EXPECT_EQ(label->left(), 64);
    EXPECT_TRUE(m_messages.shown().isEmpty());
}

TEST_F(PropertyWindowTest, ARenameGoesThroughTheDesignersCheck)
{
    TfrmDoc *doc = newDocument();
    TVQLabel *label = addLabel(doc, QRect(10, 10, 40, 20));
    doc->designer()->selectComponents({label});
    // The hook refuses any name that starts with Q, so Quadro fails and Titulo passes.
    doc->designer()->onValidateName = [](TDesigner *, const QString &name, bool &valid) {
        valid = !name.startsWith(u'Q');
    };
    // A refused rename returns false, shows exactly one error, keeps the generated name and leaves
    // the document unmodified.
    EXPECT_FALSE(assign("Name", QStringLiteral("Quadro")));
    EXPECT_EQ(m_messages.texts(ScriptedMessages::Kind::Error).size(), 1);
    EXPECT_EQ(label->name(), QStringLiteral("VQLabel1"));
    EXPECT_FALSE(doc->isModified());

    EXPECT_TRUE(assign("Name", QStringLiteral("Titulo")));
    // After an accepted rename, the object list's text shows the new name.
    EXPECT_EQ(m_props->objectList()->text(), QStringLiteral("Titulo"));
    EXPECT_TRUE(doc->isModified());
}

TEST_F(PropertyWindowTest, InsertingAndDeletingUpdateTheListAtOnce)
{
    TfrmDoc *doc = newDocument();
    TVQLabel *a = addLabel(doc, QRect(10, 10, 40, 20));
    TVQLabel *b = addLabel(doc, QRect(80, 10, 40, 20));
    // Labels appear in the list as soon as they are inserted, in insertion order; the delete
    // command removes only the selected one.
    EXPECT_EQ(listed(), (QList<Component *>{a, b}));
    doc->designer()->selectComponents({a});
    run("actDelete");
    EXPECT_EQ(listed(), QList<Component *>{b});
    EXPECT_FALSE(shown().contains(a));
}

TEST_F(PropertyWindowTest, EnabledNeedsOneElementOtherThanTheReport)
{
    TfrmDoc *doc = newDocument();
    TVQLabel *a = addLabel(doc, QRect(10, 10, 40, 20));
    TVQLabel *b = addLabel(doc, QRect(80, 10, 40, 20));
    QAction *enabled = m_frame.action("actEnabled");
    // The Enabled action is both enabled and checked only when exactly one element other than the
    // report is selected.
    const struct
    {
        const char *name;
        QList<Component *> selection;
        bool enabled;
    } cases[] = {{"report", {doc->report()}, false},
                 {"two elements", {a, b}, false},
                 {"one element", {a}, true}};
    for (const auto &c : cases) {
        doc->designer()->selectComponents(c.selection);
        m_frame.updateCommands();
        EXPECT_EQ(enabled->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(enabled->isChecked(), c.enabled) << c.name;
    }
    // The loop ends with a alone selected, so the command switches a's Enabled off and the grid
    // row reads False.
    run("actEnabled");
    EXPECT_FALSE(a->isEnabled());
    EXPECT_EQ(m_props->grid()->model().findRow(QStringLiteral("Enabled"))->text,
              QStringLiteral("False"));
}

TEST_F(PropertyWindowTest, DataFieldsAreTheFieldsOfTheElementsDataSet)
{
    TfrmDoc *doc = newDocument();
    // A real query over the sample data directory is opened before the document takes it, so its
    // fields are known when the grid builds its value list.
    auto query = std::make_unique<dbe::Query>();
    query->setDatabaseName(QStringLiteral(VORTIQ_SOURCE_DIR "/data/DATA"));
    query->setSqlText(QStringLiteral("SELECT NOME, CIDADE FROM CLIENTES"));
    query->open();
    doc->setDataSet(std::move(query));
    auto *field = createOwned<TVQDBText>(doc->report()); // bound to the dataset as inserted
    field->setName(QStringLiteral("VQDBText1"));
    field->setParentControl(doc->report());
    doc->designer()->selectComponents({field});

    PropertyInspectorModel &model = m_props->grid()->model();
    // DataField offers the dataset's field names in query order. DataSet shows the class name in
    // parentheses and lists the document's dataset among its candidates.
    EXPECT_EQ(model.valueList(*model.findRow(QStringLiteral("DataField"))),
              (QStringList{QStringLiteral("NOME"), QStringLiteral("CIDADE")}));
    EXPECT_EQ(model.findRow(QStringLiteral("DataSet"))->text, QStringLiteral("(TQuery)"));
    EXPECT_TRUE(model.referenceCandidates(*model.findRow(QStringLiteral("DataSet")))
                    .contains(doc->dataSet()));
    ASSERT_TRUE(assign("DataField", QStringLiteral("CIDADE")));
    EXPECT_EQ(field->dataField(), QStringLiteral("CIDADE"));
}

TEST_F(PropertyWindowTest, HiddenDuringARunAndRestoredAfterIt)
{
    // Both starting states are tried. The guard hides the window when constructed, and when the
    // exception unwinds the scope its destructor restores the visibility it found.
    for (const bool visible : {true, false}) {
        m_props->setVisible(visible);
        try {
            TfrmProps::HiddenDuringRun hidden(m_props);
            EXPECT_FALSE(m_props->isVisible());
            throw std::runtime_error("the run failed");
        } catch (const std::runtime_error &) {
        }
        EXPECT_EQ(m_props->isVisible(), visible);
    }
}

} // namespace
