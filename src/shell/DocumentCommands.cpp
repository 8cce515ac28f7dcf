/*
 * Attaches the document-level command handlers (new, open, save, close, select all) to the frame.
 * It also acts as the documents' link back to the frame. Each TfrmDoc receives this object and
 * reports activation, selection and data changes through it. Those calls reach the property window
 * only while it shows the reporting document. Document windows live in the frame's MDI area, and
 * "active document" always means the current sub-window's TfrmDoc.
 */
#include "shell/DocumentCommands.h"

#include "charts/TEditChart.h"
#include "data/TOpenDatabaseDlg.h"
#include "dbe/Query.h"
#include "designer/DesignTypes.h"
#include "designer/TDesigner.h"
#include "document/SqlPage.h"
#include "document/TfrmDoc.h"
#include "engine/ChartSeriesFill.h"
#include "engine/TNotifyReport.h"
#include "kernel/ClassRegistry.h"
#include "kernel/VortiqError.h"
#include "shell/TfrmMain.h"
#include "shell/TfrmProps.h"
#include "widgets/Dialogs.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vq {

namespace {
const QString kOpenFilter = QStringLiteral("Reports (*.rpt)|*.rpt|All files (*.*)|*.*");
const QString kSaveFilter = QStringLiteral("Reports (*.rpt)|*.rpt");
const QString kExtension = QStringLiteral("rpt");

bool isQuery(const dbe::DataSet *data)
{
    // True only when the data set is a dbe::Query; a null pointer gives false.
    return dynamic_cast<const dbe::Query *>(data);
}
} // namespace

DocumentCommands::DocumentCommands(TfrmMain &frame) : QObject(&frame), m_frame(frame)
{
    frame.setCommandHandler(QStringLiteral("actNew"), [this] { newDocument(); });
    frame.setCommandHandler(QStringLiteral("actOpen"), [this] { openDocument(); });
    frame.setCommandHandler(QStringLiteral("actSave"), [this] {
        if (TfrmDoc *doc = activeDocument())
            saveDocument(*doc);
    });
    frame.setCommandHandler(QStringLiteral("actSaveAs"), [this] {
        if (TfrmDoc *doc = activeDocument())
            saveDocumentAs(*doc);
    });
    frame.setCommandHandler(QStringLiteral("actSaveSaveAll"), [this] {
        TfrmDoc *doc = activeDocument();
        if (!doc)
            return;
        // A document with a file name is saved in place; one never saved asks for a name.
        if (!doc->fileName().isEmpty())
            saveDocument(*doc);
        else
            saveDocumentAs(*doc);
    });
    frame.setCommandHandler(QStringLiteral("actClose"), [this] {
        if (QMdiSubWindow *w = m_frame.documentArea()->currentSubWindow())
            w->close();
    });
    frame.setCommandHandler(QStringLiteral("actCloseAll"), [this] { m_frame.closeAllDocuments(); });
    frame.setCommandHandler(QStringLiteral("actSelectAll"), [this] {
        if (TfrmDoc *doc = activeDocument())
            doc->designer()->selectAll();
    });
    // window is null when no sub-window becomes active.
    connect(frame.documentArea(), &QMdiArea::subWindowActivated, this, [](QMdiSubWindow *window) {
        if (auto *doc = window ? qobject_cast<TfrmDoc *>(window->widget()) : nullptr)
            doc->formActivate();
    });
}

TfrmDoc *DocumentCommands::activeDocument() const
{
    QMdiSubWindow *w = m_frame.documentArea()->currentSubWindow();
    // Null when no sub-window is current or its widget is not a TfrmDoc.
    return w ? qobject_cast<TfrmDoc *>(w->widget()) : nullptr;
}

QMdiSubWindow *DocumentCommands::addDocument(std::unique_ptr<TfrmDoc> document)
{
    // The MDI area takes ownership of the widget. Because WA_DeleteOnClose is set, closing the
    // window deletes it together with the document.
    QMdiSubWindow *window = m_frame.documentArea()->addSubWindow(document.release());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(window->widget()->windowTitle());
    // The window title follows the document's title from now on.
    connect(window->widget(), &QWidget::windowTitleChanged, window, &QWidget::setWindowTitle);
    window->show();
    // The document's own size is its client area; the window adds its frame around it.
    window->resize(window->size() - window->widget()->size() + TfrmDoc::initialSize());
    // The window is made current so that activeDocument() returns it right away.
    m_frame.documentArea()->setActiveSubWindow(window);
    return window;
}

void DocumentCommands::newDocument()
{
    // The window exists before the database dialog runs, so the dialog can sit over it.
    QMdiSubWindow *window = addDocument(std::make_unique<TfrmDoc>(*this));
    auto *doc = qobject_cast<TfrmDoc *>(window->widget());
    TOpenDatabaseDlg *dialog = m_frame.windows().openDatabaseDlg;
    // Without the dialog, the new document stays open with no data set.
    if (!dialog) {
        m_frame.runState().lastWasNew = true;
        return;
    }
    std::unique_ptr<dbe::Query> query;
    bool connected = false;
    try {
        connected = dialog->execute(query);
    } catch (...) {
        // When the dialog throws, the window and its document are removed before the error is
        // passed on.
        delete window;
        throw;
    }
    // A cancelled New leaves no window; its document number stays used.
    if (!connected) {
        delete window;
        return;
    }
    // The user's own report: unlocking its elements needs no administrator.
    m_frame.runState().lastWasNew = true;
    // The text is read before the query is moved into the document.
    const QString sql = query->sqlText();
    doc->setDataSet(std::move(query));
    doc->sqlPage()->setSqlText(sql);
}

void DocumentCommands::openDocument()
{
    Dialogs::FileRequest request;
    request.directory = m_frame.runState().programDir;
    request.filter = kOpenFilter;
    request.defaultSuffix = kExtension;
    const std::optional<QString> chosen = m_frame.dialogs().openFile(request);
    if (chosen)
        openDocumentFile(*chosen);
}

void DocumentCommands::openDocumentFile(const QString &fileName)
{
    // A file that cannot be read leaves no window behind: the error goes up before it exists.
    addDocument(TfrmDoc::createFromFile(*this, fileName));
    RunState &state = m_frame.runState();
    // The SQL builder switches to the database recorded in m_state.
    state.sqlDatabaseName = m_state.lastDatabaseName;
    state.lastWasNew = false;
    if (state.isProtectionActive())
        if (TfrmDoc *doc = activeDocument())
            doc->designer()->lockAll(TDesignLock(dlMove | dlSize | dlDelete));
    // The series were stored without their points: the chart editor's query, pointed at this
    // report's data while it was read, gives them.
    TEditChart *editor = m_frame.windows().editChart;
    // Charts are filled only when the opened report's data set is a query.
    if (TfrmDoc *doc = activeDocument(); doc && editor && isQuery(doc->dataSet()))
        fillReportCharts(*doc->report(), editor->query());
}

// Only a Query data set gives the chart editor a query; otherwise nothing happens.
void DocumentCommands::documentDataChanged(TfrmDoc &document, dbe::DataSet *data)
{
    TEditChart *editor = m_frame.windows().editChart;
    const auto *query = dynamic_cast<const dbe::Query *>(data);
    if (!editor || !query)
        return;
    // The document has its data already; a chart query that cannot run leaves the charts
    // showing that they have no data, without a box in the middle of opening the document.
    try {
        editor->setQuery(query->databaseName(), query->sql());
    } catch (const VortiqError &) {
    }
    fillReportCharts(*document.report(), editor->query());
}

Messages &DocumentCommands::messages()
{
    return m_frame.messages();
}

QMenu *DocumentCommands::contextMenu()
{
    return m_frame.contextMenu();
}

const ClassInfo *DocumentCommands::paletteClass(const ClassInfo *current)
{
    QString className;
    m_frame.paletteClass(className);
    // With the pointer down, the caller's current class is kept. Otherwise the class is looked up
    // in the registry by the palette's class name.
    if (className.isEmpty())
        return current;
    return ClassRegistry::instance().find(className);
}

void DocumentCommands::resetPalette()
{
    m_frame.resetPalette();
}

void DocumentCommands::saveDocument(TfrmDoc &document)
{
    document.save();
}

bool DocumentCommands::saveDocumentAs(TfrmDoc &document)
{
    Dialogs::FileRequest request;
    // An unsaved document offers its window title as the suggested name.
    request.fileName = document.fileName().isEmpty() ? document.windowTitle() : document.fileName();
    request.filter = kSaveFilter;
    request.defaultSuffix = kExtension;
    const std::optional<QString> chosen = m_frame.dialogs().saveFile(request);
    if (!chosen)
        return false;
    document.saveAs(*chosen);
    return true;
}

const ElementEditors *DocumentCommands::elementEditors()
{
    return &m_frame.elementEditors();
}

void DocumentCommands::syncZoomCombo(bool clear)
{
    QComboBox *box = m_frame.zoomBox();
    if (clear) {
        // Index -1 leaves the box with no selection.
        box->setCurrentIndex(-1);
        return;
    }
    if (TfrmDoc *doc = activeDocument())
        box->setCurrentIndex(box->findText(QStringLiteral("%1 %").arg(doc->report()->zoom())));
}

// The property window, but only while it shows this document; otherwise nullptr, so each
// notification below is dropped for other documents.
TfrmProps *DocumentCommands::propertiesShowing(const TfrmDoc &document) const
{
    TfrmProps *props = m_frame.windows().frmProps;
    return props && props->document() == &document ? props : nullptr;
}

void DocumentCommands::documentActivated(TfrmDoc &document)
{
    // Unlike the other notifications, activation points the property window at the document
    // whatever it showed before.
    if (TfrmProps *props = m_frame.windows().frmProps)
        props->setDocument(&document);
}

void DocumentCommands::documentSelectionChanged(TfrmDoc &document,
                                                const QList<Component *> &selected)
{
    if (TfrmProps *props = propertiesShowing(document))
        props->showSelection(selected);
}

void DocumentCommands::documentChanged(TfrmDoc &document)
{
    if (TfrmProps *props = propertiesShowing(document))
        props->refresh();
}

void DocumentCommands::documentElementsChanged(TfrmDoc &document)
{
    if (TfrmProps *props = propertiesShowing(document))
        props->refreshObjectList();
}

void DocumentCommands::documentElementRemoved(TfrmDoc &document, Component *element)
{
    if (TfrmProps *props = propertiesShowing(document))
        props->removeObject(element);
}

void DocumentCommands::documentDestroyed(TfrmDoc &document)
{
    // The property window lets go of a document that is being destroyed, so it keeps no pointer to
    // it.
    if (TfrmProps *props = propertiesShowing(document))
        props->setDocument(nullptr);
}

} // namespace vq
