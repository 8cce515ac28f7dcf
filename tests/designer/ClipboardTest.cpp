/*
 * Tests copying, cutting and pasting designer elements through the system clipboard under a
 * private format. SetUp gives every test a band holding one label, both owned by the root, and
 * clears the clipboard and the counters. The tests check when copy and cut are allowed, given the
 * current element and design locks, and how the payload is laid out. They also check where pasted
 * elements land, what names they take, and that a payload which fails to parse throws and adds
 * nothing.
 */
#include "DesignerFixture.h"

#include "designer/DsgClipboard.h"

#include <QClipboard>
#include <QMimeData>

using namespace vqtest;

namespace {

// The designer is told to use this format name, and clipboardBytes reads the payload back under
// the same name.
const QString format = QStringLiteral("Vortiq Designer");

class ClipboardTest : public DesignerTest
{
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        designer->setClipboardFormat(format);
        // Clearing the clipboard keeps an earlier test's payload from being seen.
        QGuiApplication::clipboard()->clear();
        band = addBox(QRect(0, 0, 600, 100));
        label = addLabel(QRect(40, 24, 50, 20), band);
        resetCounts();
    }

    QByteArray clipboardBytes() const
    {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        // With no mime data on the clipboard, the result is an empty array.
        return data ? data->data(format) : QByteArray();
    }

    TestBox *band = nullptr;
    TestLabel *label = nullptr;
};

} // namespace

TEST_F(ClipboardTest, CopyAndCutFollowTheSelectionAndItsLocks)
{
    TestBox *other = addBox(QRect(0, 100, 600, 100));
    TestLabel *elsewhere = addLabel(QRect(0, 0, 5, 5), other);
    TestLabel *child = addLabel(QRect(0, 0, 5, 5), band);
    struct Case
    {
        const char *name;
        QList<Component *> selection;
        Control *locked;
        TDesignLock lock;
        bool canCopy;
        bool canCut;
    };
    // The last element of each selection is the current one. The locked element gets the lock, and
    // every other candidate is reset to 0 before the case runs.
    const Case cases[] = {
        {"nothing selected", {}, nullptr, 0, false, false},
        {"only the root", {root.get()}, nullptr, 0, false, false},
        // The root cannot be copied, so cutting with it current must not delete the band.
        {"the root current with a band", {band, root.get()}, nullptr, 0, false, false},
        {"a band current with the root", {root.get(), band}, nullptr, 0, true, true},
        {"a copy-locked child refuses its band", {band}, child, dlCopy, false, false},
        {"a delete-locked child refuses only cutting", {band}, child, dlDelete, true, false},
        {"locks outside Current's parent do not count",
         {elsewhere, label},
         elsewhere,
         7,
         true,
         true},
        {"a delete-locked element refuses cutting", {label}, label, dlDelete, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every candidate is reset on each pass, so a lock set by one case does not carry into the
        // next.
        for (Control *x : {static_cast<Control *>(child), static_cast<Control *>(elsewhere),
                           static_cast<Control *>(label)})
            setDesignLock(x, x == c.locked ? c.lock : 0);
        // Clearing first makes the selection exactly the case's list.
        designer->selection().clear();
        designer->selectComponents(c.selection);
        EXPECT_EQ(designer->canCopy(), c.canCopy);
        EXPECT_EQ(designer->canCut(), c.canCut);
    }
}

TEST_F(ClipboardTest, CuttingWithTheRootCurrentDeletesNothing)
{
    QGuiApplication::clipboard()->clear();
    // Counts components before the refused cut, to show it deletes nothing.
    const int before = root->componentCount();
    designer->selection().clear();
    designer->selectComponents({band, root.get()}); // the last one added becomes current
    designer->cutToClipboard();
    EXPECT_EQ(root->componentCount(), before);
    EXPECT_EQ(band->parentControl(), root.get());
    // Without the payload signature at its start, the clipboard holds no copied elements.
    EXPECT_FALSE(clipboardBytes().startsWith("TPF0"));
}

TEST_F(ClipboardTest, ThePayloadIsOneStreamPerElementAndAZeroByte)
{
    TestLabel *second = addLabel(QRect(100, 24, 50, 20), band);
    TestLabel *elsewhere = addLabel(QRect(0, 200, 5, 5));
    // label is current. second is its sibling and stays selected, while elsewhere, on the root, is
    // dropped.
    designer->selectComponents({elsewhere, second, label});
    designer->copyToClipboard();
    EXPECT_EQ(selected(), (QList<Component *>{second, label})); // Current and its siblings
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats(), QStringList{format});
    const QByteArray bytes = clipboardBytes();
    EXPECT_TRUE(bytes.startsWith("TPF0"));
    // Two elements give two streams, each beginning with the signature.
    EXPECT_EQ(bytes.count("TPF0"), 2);
    EXPECT_EQ(bytes.back(), '\0');
    // A single zero byte closes the list, and streams() covers every byte before it.
    EXPECT_EQ(DsgClipboard::streams(bytes).size(), bytes.size() - 1);
    EXPECT_TRUE(bytes.contains("VQLabel2")); // selection order: second first
    EXPECT_LT(bytes.indexOf("VQLabel2"), bytes.indexOf("VQLabel1"));
}

TEST_F(ClipboardTest, PastingBesideTheOriginalStepsByTheGridAndRenames)
{
    designer->selectComponents({label});
    designer->copyToClipboard();
    EXPECT_TRUE(designer->canPaste());
    resetCounts();
    // With the original still in place, the copy steps by one grid step on both axes, from (40,
    // 24) to (48, 32), and takes the next free name.
    designer->pasteFromClipboard();
    auto *copy = dynamic_cast<Control *>(designer->selection().current());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, label);
    EXPECT_EQ(designer->selection().count(), 1);
    EXPECT_EQ(copy->name(), QStringLiteral("VQLabel2"));
    EXPECT_EQ(copy->parentControl(), band); // a label takes no children: into its band
    EXPECT_EQ(copy->owner(), root.get());
    EXPECT_EQ(copy->boundsRect(), QRect(48, 32, 50, 20));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(selectionChanges, 1);

    // The second paste steps past both earlier labels to (56, 40) and becomes VQLabel3.
    designer->pasteFromClipboard(); // again: steps past both
    EXPECT_EQ(designer->selection().current()->name(), QStringLiteral("VQLabel3"));
    EXPECT_EQ(static_cast<Control *>(designer->selection().current())->boundsRect().topLeft(),
              QPoint(56, 40));
}

TEST_F(ClipboardTest, CutAndPasteKeepsNameAndPlace)
{
    designer->selectComponents({label});
    designer->cutToClipboard();
    // Cutting removed the original, so its name is free again.
    EXPECT_EQ(root->findComponent(QStringLiteral("VQLabel1")), nullptr);
    designer->selectComponents({band});
    // Unlike pasting beside a present original, the name VQLabel1 and the bounds come back
    // unchanged.
    designer->pasteFromClipboard();
    auto *pasted = dynamic_cast<Control *>(root->findComponent(QStringLiteral("VQLabel1")));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->parentControl(), band);
    EXPECT_EQ(pasted->boundsRect(), QRect(40, 24, 50, 20));
    EXPECT_EQ(selected(), QList<Component *>{pasted});
}

TEST_F(ClipboardTest, PastingABandRenamesEverythingAndKeepsItsElementsInside)
{
    // The band now holds VQLabel1 and VQLabel2. Its copy therefore names its two children VQLabel3
    // and VQLabel4, and the box itself TestBox2.
    addLabel(QRect(100, 24, 50, 20), band);
    designer->selectComponents({band});
    designer->copyToClipboard();
    designer->selection().clear();
    designer->pasteFromClipboard(); // nothing selected: into the root
    auto *copy = dynamic_cast<Control *>(designer->selection().current());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), QStringLiteral("TestBox2"));
    EXPECT_EQ(copy->parentControl(), root.get());
    EXPECT_EQ(copy->boundsRect().topLeft(), QPoint(0, 8)); // 600 wide: it can only step down
    QStringList childNames;
    for (Control *child : copy->controls()) {
        childNames << child->name();
        EXPECT_EQ(child->owner(), root.get());
    }
    EXPECT_EQ(childNames, (QStringList{"VQLabel3", "VQLabel4"}));
    // Copying leaves the original band with both its children.
    EXPECT_EQ(band->controlCount(), 2);
}

TEST_F(ClipboardTest, PastedElementsWiderThanTheirNewParentStickOutLeft)
{
    label->setBounds(40, 24, 300, 20);
    TestBox *narrow = addBox(QRect(0, 150, 200, 30));
    designer->selectComponents({label});
    designer->copyToClipboard();
    designer->selectComponents({narrow});
    designer->pasteFromClipboard();
    const auto *copy = static_cast<Control *>(designer->selection().current());
    EXPECT_EQ(copy->parentControl(), narrow);
    // The pasted element is pulled in so its far edges meet the parent's. For the left, 200 - 300
    // gives -100; for the top, 30 - 20 gives 10.
    EXPECT_EQ(copy->boundsRect().topLeft(), QPoint(-100, 10));
}

TEST_F(ClipboardTest, PasteNeedsTheFormatAndAnOpenTarget)
{
    designer->selectComponents({label});
    EXPECT_FALSE(designer->canPaste()); // empty clipboard
    // Plain text that merely looks like the signature, without the private format, is not
    // pasteable.
    QGuiApplication::clipboard()->setText(QStringLiteral("TPF0"));
    EXPECT_FALSE(designer->canPaste());
    designer->pasteFromClipboard();
    // The root still holds only the band and the label.
    EXPECT_EQ(root->componentCount(), 2);

    designer->copyToClipboard();
    EXPECT_TRUE(designer->canPaste());
    // An insert lock on the band, which would receive the paste, refuses it.
    setDesignLock(band, dlInsert);
    EXPECT_FALSE(designer->canPaste());
    designer->pasteFromClipboard();
    EXPECT_EQ(root->componentCount(), 2);
    designer->selection().clear();
    EXPECT_TRUE(designer->canPaste()); // into the root
}

TEST_F(ClipboardTest, ADamagedPayloadAddsNothing)
{
    const QByteArray damaged[] = {
        QByteArray("TPF0\x07TTestBox", 13),        // ends inside a record
        QByteArray("XXXX", 4),                     // no signature
        DsgClipboard::payload({label}).chopped(1), // no end-of-list byte
    };
    designer->selectComponents({band});
    for (const QByteArray &bytes : damaged) {
        // setMimeData hands ownership of the data to the clipboard, so the test does not delete
        // it.
        auto *data = new QMimeData;
        data->setData(format, bytes);
        QGuiApplication::clipboard()->setMimeData(data);
        resetCounts();
        // Every damaged payload throws, adds no component and raises no change.
        EXPECT_THROW(designer->pasteFromClipboard(), VortiqError);
        EXPECT_EQ(root->componentCount(), 2);
        EXPECT_EQ(changes, 0);
    }
    // Bytes after the end-of-list byte are ignored.
    auto *data = new QMimeData;
    data->setData(format, DsgClipboard::payload({label}) + QByteArray("garbage"));
    QGuiApplication::clipboard()->setMimeData(data);
    designer->pasteFromClipboard();
    // The label is pasted from the valid part, giving three components.
    EXPECT_EQ(root->componentCount(), 3);
}
