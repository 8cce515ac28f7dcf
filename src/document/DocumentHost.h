#pragma once

#include <QList>

class QMenu;

namespace vq {

namespace dbe {
class DataSet;
}

class ClassInfo;
class Component;
class Messages;
class TfrmDoc;
struct DocumentRunState;
struct ElementEditors;

// What a document window needs of the frame that holds it: the message boxes, the palette,
// saving from the close prompt, the zoom box and the property window. The frame implements
// it; tests script it.
class DocumentHost
{
public:
    virtual ~DocumentHost() = default;

    virtual Messages &messages() = 0;
    virtual DocumentRunState &documentState() = 0;
    // The design surfaces' context menu (owned by the frame).
    virtual QMenu *contextMenu() = 0;

    // The class of the palette button that is down; `current` when the pointer is down.
    virtual const ClassInfo *paletteClass(const ClassInfo *current) = 0;
    // Puts the pointer button down.
    virtual void resetPalette() = 0;

    // Saves under the document's file name; throws VortiqError when the write fails.
    virtual void saveDocument(TfrmDoc &document) = 0;
    // Asks for a file name and saves; false when the user cancelled.
    virtual bool saveDocumentAs(TfrmDoc &document) = 0;

    // Shows the active document's zoom in the zoom box, or clears it.
    virtual void syncZoomCombo(bool clear) = 0;

    // The run's long-lived element editors; without them double click and Enter open nothing.
    virtual const ElementEditors *elementEditors() { return nullptr; }

    // The property window follows the active document.
    virtual void documentActivated(TfrmDoc &) {}
    virtual void documentSelectionChanged(TfrmDoc &, const QList<Component *> &) {}
    virtual void documentChanged(TfrmDoc &) {}
    virtual void documentElementsChanged(TfrmDoc &) {}
    virtual void documentElementRemoved(TfrmDoc &, Component *) {}
    virtual void documentDestroyed(TfrmDoc &) {}

    // The document's data changed: a new dataset (nullptr when none) or its SQL run again.
    // The chart editor's own query follows it (the frame points it at the same data).
    virtual void documentDataChanged(TfrmDoc &, dbe::DataSet *) {}
};

} // namespace vq
