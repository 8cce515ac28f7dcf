#pragma once

#include "document/DocumentHost.h"
#include "document/DocumentRunState.h"

#include <QObject>

class QMdiSubWindow;

namespace vq {

class TfrmDoc;
class TfrmMain;
class TfrmProps;

// The frame's side of the document windows: the file commands (New, Open, Save, Save as,
// the save button, Close, Close all) and what every document asks of the frame.
class DocumentCommands : public QObject, public DocumentHost
{
    Q_OBJECT

public:
    // Installs the command handlers on the frame; the frame must outlive this object.
    explicit DocumentCommands(TfrmMain &frame);

    TfrmDoc *activeDocument() const;
    // Shows a document window in the frame's document area and activates it.
    QMdiSubWindow *addDocument(std::unique_ptr<TfrmDoc> document);

    // A new document with the data chosen in the database connection dialog; none when the
    // dialog or the SQL builder is cancelled. A frame whose long-lived windows were never
    // created (tests of other commands) gets a document without data.
    void newDocument();
    void openDocument();
    void openDocumentFile(const QString &fileName);

    // DocumentHost
    Messages &messages() override;
    DocumentRunState &documentState() override { return m_state; }
    QMenu *contextMenu() override;
    const ClassInfo *paletteClass(const ClassInfo *current) override;
    void resetPalette() override;
    void saveDocument(TfrmDoc &document) override;
    bool saveDocumentAs(TfrmDoc &document) override;
    void syncZoomCombo(bool clear) override;
    // The property window follows the documents.
    void documentActivated(TfrmDoc &document) override;
    void documentSelectionChanged(TfrmDoc &document, const QList<Component *> &selected) override;
    void documentChanged(TfrmDoc &document) override;
    void documentElementsChanged(TfrmDoc &document) override;
    void documentElementRemoved(TfrmDoc &document, Component *element) override;
    void documentDestroyed(TfrmDoc &document) override;
    const ElementEditors *elementEditors() override;

    // The chart editor's query follows the document's query (the charts' series of the
    // document read their points again from it).
    void documentDataChanged(TfrmDoc &document, dbe::DataSet *data) override;

private:
    // The property window while it shows `document`, else nullptr.
    TfrmProps *propertiesShowing(const TfrmDoc &document) const;

    TfrmMain &m_frame;
    DocumentRunState m_state;
};

} // namespace vq
