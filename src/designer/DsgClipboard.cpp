/*
 * Puts the selected elements on the system clipboard and reads them back. Copy checks design locks
 * and narrows the selection to the current element and its siblings. It then writes each element
 * as a component stream, follows them with a zero byte, and stores the result under the designer's
 * clipboard format. Cut deletes only after a successful copy. Paste strips the end byte, reads
 * each stream under pasteTarget() with a fresh unique name, and calls reader.finish(). Only then
 * does it place each pasted control off occupied sibling positions and add it to the selection.
 */
#include "designer/DsgClipboard.h"

#include "designer/DsgDeletion.h"
#include "designer/DsgNaming.h"
#include "designer/TDesigner.h"
#include "designer/TDsgEngine.h"
#include "kernel/Control.h"
#include "kernel/stream/ByteReader.h"
#include "kernel/stream/ComponentReader.h"
#include "kernel/stream/ComponentStream.h"
#include "kernel/stream/RecordReader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace vq {

// refusingLocks holds OR-ed lock flags: copy passes dlCopy, and cut also passes dlDelete because
// it deletes what it copied.
bool DsgClipboard::copyAllowed(int refusingLocks) const
{
    const TSelCtrls &selection = m_engine.selection();
    Control *root = m_engine.root();
    Control *current = selection.current();
    // The root is the stream's root, never an element of it: with it current nothing is copied.
    if (selection.count() == 0 || current == root)
        return false;
    for (int i = 0; i < selection.count(); ++i) {
        const Control *e = selection.element(i);
        // Only the elements a copy keeps (Current and its siblings) can refuse it.
        const bool sibling =
            e != root && current != root && e->parentControl() == current->parentControl();
        if (sibling && DsgDeletion::lockedWithChildren(e, refusingLocks))
            return false;
    }
    return true;
}

bool DsgClipboard::canCopy() const
{
    return copyAllowed(dlCopy);
}

bool DsgClipboard::canCut() const
{
    return copyAllowed(dlCopy | dlDelete);
}

Control *DsgClipboard::pasteTarget() const
{
    Control *current = m_engine.selection().current();
    if (!current)
        return m_engine.root();
    // A control places its children under itself.
    if (current->acceptsControls())
        return current;
    return m_engine.acceptingContainer(current);
}

bool DsgClipboard::canPaste() const
{
    // With nothing selected, no target's locks are checked; only the clipboard format decides.
    if (m_engine.selection().count() > 0) {
        const Control *target = pasteTarget();
        if (!target || (designLock(target) & dlInsert))
            return false;
    }
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(m_engine.designer().clipboardFormat());
}

QByteArray DsgClipboard::payload(const QList<Component *> &elements)
{
    QByteArray bytes = stream::ComponentStream::writeComponents(elements);
    // This zero byte is the end-of-list marker that streams() stops at.
    bytes.append('\0');
    return bytes;
}

QByteArray DsgClipboard::streams(const QByteArray &payload)
{
    stream::ByteReader in(payload);
    stream::RecordReader reader(in);
    // Each stream is read only to advance past it, and a damaged stream throws. For example,
    // streams of 40 and 60 bytes followed by the zero give position 100, so left(100) drops the
    // zero and anything after it.
    while (in.peekByte() != 0)
        reader.readStream();
    return payload.left(in.position());
}

bool DsgClipboard::copy()
{
    if (!canCopy())
        return false;
    Control *current = m_engine.selection().current();
    // Narrows the selection to the elements copyAllowed checked, so the payload holds only the
    // current element and its siblings.
    m_engine.keepSiblingsOf(current->parentControl());
    QList<Component *> elements;
    const TSelCtrls &selection = m_engine.selection();
    for (int i = 0; i < selection.count(); ++i)
        elements.append(selection.element(i));
    if (elements.isEmpty())
        return false;
    // setMimeData hands ownership of this object to the clipboard.
    auto *data = new QMimeData;
    data->setData(m_engine.designer().clipboardFormat(), payload(elements));
    // Replacing the clipboard's content leaves this format the only one offered.
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

void DsgClipboard::cut()
{
    // Only what reached the clipboard may go.
    if (canCut() && copy())
        DsgDeletion(m_engine).deleteSelection();
}

void DsgClipboard::paste()
{
    if (!canPaste())
        return;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // With the end byte stripped, the read loop below can simply run until the input is exhausted.
    const QByteArray bytes = streams(data->data(m_engine.designer().clipboardFormat()));
    Control *target = pasteTarget();
    TSelCtrls &selection = m_engine.selection();
    withinUpdate(selection, [&] {
        m_engine.clearSelection();
        DsgNaming naming(m_engine);
        stream::ComponentReader reader(*m_engine.root());
        // The stored name is ignored, and each pasted component takes a unique name built from its
        // class name, so pastes never clash with existing names.
        reader.setRenameFunction([&naming](Component &component, const QString &) {
            return naming.uniqueName(component.classInfo().className());
        });
        stream::ByteReader in(bytes);
        stream::RecordReader records(in);
        QList<Control *> pasted;
        while (!in.atEnd()) {
            // Non-visual or unselectable components are still created under the target, but they
            // are neither placed nor selected.
            Component *component = reader.readComponent(records.readStream(), target);
            auto *element = dynamic_cast<Control *>(component);
            if (element && m_engine.isSelectable(element))
                pasted.append(element);
        }
        // References between the pasted elements resolve once all are read, and finishing may
        // restate an element's geometry from its stored values: place them only afterwards.
        reader.finish();
        // An element leaves this set just before it is placed, so it avoids original siblings and
        // earlier pasted elements but not pasted ones still waiting.
        QSet<const Control *> unplaced(pasted.begin(), pasted.end());
        for (Control *element : pasted) {
            unplaced.remove(element);
            place(element, element->parentControl(), unplaced);
            m_engine.add(element);
        }
    });
    m_engine.modified();
}

void DsgClipboard::place(Control *element, const Control *parent,
                         const QSet<const Control *> &unplaced) const
{
    if (!parent)
        return;
    // Clamping keeps the element inside its parent. For a parent 200 wide and an element 50 wide,
    // maxX is 150, so a stored left of 180 becomes 150.
    const int xStep = m_engine.designer().grid()->xStep();
    const int yStep = m_engine.designer().grid()->yStep();
    const int maxX = parent->width() - element->width();
    const int maxY = parent->height() - element->height();
    int x = std::min(element->left(), maxX);
    int y = std::min(element->top(), maxY);
    const auto occupied = [&](int px, int py) {
        return std::any_of(
            parent->controls().begin(), parent->controls().end(), [&](const Control *c) {
                return c != element && !unplaced.contains(c) && c->left() == px && c->top() == py;
            });
    };
    // Step diagonally off any sibling lying exactly there, while the steps still move.
    while (occupied(x, y)) {
        // Each coordinate stops at its maximum. With a sibling at (150, 40) and steps of 8, the
        // next position is (150, 48), a move downward only. When both coordinates are stuck, or a
        // step is 0, the loop breaks and the element stays where it is.
        const int nx = std::min(x + xStep, maxX);
        const int ny = std::min(y + yStep, maxY);
        if (nx == x && ny == y)
            break;
        x = nx;
        y = ny;
    }
    element->setBounds(x, y, element->width(), element->height());
}

} // namespace vq
