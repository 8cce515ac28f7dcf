#pragma once

#include "document/TfrmDoc.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace vq {

class Component;
class Dialogs;
class Messages;
class ObjectComboBox;
class TKorvaLabel;
class TPropertyInspector;

// The property window: one for the whole run, staying on top of the frame, with the
// "Object Inspector" strip on its left edge, the element list on top and the property grid
// below. It shows the document window activated last. Its close box only hides it.
//
// Every grid edit goes through the property's own setter, marks the document modified and
// tells its designer (handles follow, the surface repaints, the grid re-reads).
class TfrmProps : public QWidget
{
    Q_OBJECT

public:
    // messages and dialogs must outlive the window.
    TfrmProps(Messages &messages, Dialogs &dialogs, QWidget *parent = nullptr);
    ~TfrmProps() override;

    // The document window shown (none when it was destroyed); not owned.
    TfrmDoc *document() const { return m_document; }
    // Shows `document` (or nothing), then refreshObjectList().
    void setDocument(TfrmDoc *document);
    // Lists every element the document's report owns, in ownership order, in one batch.
    void refreshObjectList();
    // Takes an element out of the list and the grid, before it is freed.
    void removeObject(Component *element);
    // The document's selection: the grid shows what the elements have in common and the list
    // marks them.
    void showSelection(const QList<Component *> &selected);
    // The grid re-reads its values (elements changed behind its back).
    void refresh();

    TKorvaLabel *captionStrip() const { return m_strip; }
    ObjectComboBox *objectList() const { return m_objectList; }
    TPropertyInspector *grid() const { return m_grid; }

    // Takes the window out of the way while a report is previewed or printed, and restores
    // its visibility when it ends, also when the run fails.
    class HiddenDuringRun
    {
    public:
        explicit HiddenDuringRun(TfrmProps *window);
        ~HiddenDuringRun();
        HiddenDuringRun(const HiddenDuringRun &) = delete;
        HiddenDuringRun &operator=(const HiddenDuringRun &) = delete;

    private:
        QPointer<TfrmProps> m_window;
        bool m_wasVisible = false;
    };

private:
    void elementsPicked(const QList<Component *> &picked);
    void propertyChanged(const QString &path);
    void installGridHooks();

    Messages &m_messages;
    Dialogs &m_dialogs;
    QPointer<TfrmDoc> m_document;
    TKorvaLabel *m_strip;
    ObjectComboBox *m_objectList;
    TPropertyInspector *m_grid;
};

} // namespace vq
