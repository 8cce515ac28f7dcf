#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>

namespace vq {

class Component;
class Control;
class TDsgEngine;

// Cutting, copying and pasting elements through the system clipboard, under the designer's
// clipboard format (the MIME type named by TDesigner::clipboardFormat()). The payload is one
// "TPF0" component stream per copied element, in selection order, then a single zero byte;
// each stream has the designed root as its root and carries the element's nested children.
class DsgClipboard
{
public:
    explicit DsgClipboard(TDsgEngine &engine) : m_engine(engine) {}

    bool canCopy() const;
    bool canCut() const;
    bool canPaste() const;
    // Whether something was put on the clipboard.
    bool copy();
    void cut();
    // Throws VortiqError for a damaged payload or an unknown class; nothing is added then.
    void paste();

    // Where a paste goes: the current element when it takes children, else its accepting
    // container; the root when nothing is selected. nullptr when there is no such container.
    Control *pasteTarget() const;

    static QByteArray payload(const QList<Component *> &elements);
    // The payload's streams without the end-of-list byte and what follows it; throws
    // VortiqError when the payload is damaged.
    static QByteArray streams(const QByteArray &payload);

private:
    bool copyAllowed(int refusingLocks) const;
    // Steps a pasted element off siblings lying exactly where it would go; elements still
    // waiting for their own place do not count.
    void place(Control *element, const Control *parent,
               const QSet<const Control *> &unplaced) const;

    TDsgEngine &m_engine;
};

} // namespace vq
