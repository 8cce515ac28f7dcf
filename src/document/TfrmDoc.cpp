/*
 * Builds and runs one report document window: a tab widget holding the design panel, the filter
 * page and the SQL page, together with the report, its dataset and the designer that it owns. A
 * dataset goes through setDataSet to the report, to each data-aware element through bindElement,
 * to the filter page's field names, to the SQL page and to the host; elements inserted later are
 * bound through the report's notify callback. Page actions, designer events and close requests are
 * forwarded to the DocumentHost, whose DocumentRunState holds the run-wide document counter, last
 * database name and close acceptance.
 */
#include "document/TfrmDoc.h"

#include "barcode/TVQZuzeBarcode.h"
#include "dbe/DataSet.h"
#include "dbe/Query.h"
#include "designer/TDesignPanel.h"
#include "designer/TDesigner.h"
#include "document/DesignerEditing.h"
#include "document/DocumentHost.h"
#include "document/DocumentRunState.h"
#include "document/FilterPage.h"
#include "document/SqlPage.h"
#include "engine/TNotifyReport.h"
#include "engine/TVQDBImage.h"
#include "engine/TVQDBText.h"
#include "kernel/VortiqError.h"
#include "reportfile/ReportFile.h"
#include "widgets/Messages.h"
#include "widgets/RunGuarded.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vq {

TfrmDoc::TfrmDoc(DocumentHost &host, QWidget *parent)
    : QWidget(parent), m_host(host), m_pages(new QTabWidget(this)), m_designPanel(new TDesignPanel),
      m_filterPage(new FilterPage(host.documentState())), m_sqlPage(new SqlPage)
{
    setObjectName(QStringLiteral("frmDoc"));
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_designPanel->setObjectName(QStringLiteral("DesignPanel1"));
    m_pages->addTab(m_designPanel, QStringLiteral("Desenho"));
    m_pages->addTab(m_filterPage, QStringLiteral("Filtrar Registro"));
    m_pages->addTab(m_sqlPage, QStringLiteral("SQL"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    resize(initialSize());

    // The page buttons run outside the frame's commands: their failures (a wrong filter, wrong
    // SQL, an unreachable database) go to the error box here.
    m_filterPage->onApply = [this](const QString &text) {
        runGuarded(m_host.messages(), [&] { applyFilter(text); });
    };
    m_filterPage->onEdited = [this] { markModified(); };
    m_sqlPage->onRun = [this] { runGuarded(m_host.messages(), [this] { runSql(); }); };

    m_report = std::make_unique<TNotifyReport>();
    m_report->setName(QStringLiteral("Report"));
    m_report->setOnNotify(
        [this](TNotifyReport *, Component *c, Operation op) { reportNotified(c, op); });
    m_report->setPrintIfEmpty(true);
    m_report->setDesigning(true);
    // Must follow the report's creation: setupDesigner reads the report's colour and makes it the
    // designed root.
    setupDesigner();

    DocumentRunState &state = host.documentState();
    // The caption takes the counter before it is raised: with a counter of 3 this window is
    // "Documento3" and the next one gets 4.
    setWindowTitle(QStringLiteral("Documento%1").arg(state.documentCounter));
    ++state.documentCounter;
}

TfrmDoc::~TfrmDoc()
{
    // The selection is cleared and the designer deactivated first, and the SQL page stops showing
    // the dataset, before the report is freed; the dataset is freed last, after the host has been
    // told.
    m_designer->selection().clear();
    m_designer->setActive(false);
    m_sqlPage->showDataSet(nullptr);
    m_report.reset();
    m_host.documentDestroyed(*this);
    m_dataSet.reset();
}

std::unique_ptr<TfrmDoc> TfrmDoc::createFromFile(DocumentHost &host, const QString &fileName,
                                                 QWidget *parent)
{
    auto doc = std::make_unique<TfrmDoc>(host, parent);
    // If loading throws, the new document is destroyed as the exception leaves, and nothing below
    // runs.
    doc->loadFromFile(fileName);
    DocumentRunState &state = host.documentState();
    // Empty when the file brought no dataset.
    state.lastDatabaseName = doc->m_dataSet ? doc->m_dataSet->databaseName() : QString();
    // Only a query has SQL text to show; any other dataset leaves the SQL page's text as it is.
    if (auto *query = dynamic_cast<dbe::Query *>(doc->m_dataSet.get()))
        doc->m_sqlPage->setSqlText(query->sqlText());
    doc->m_fileName = fileName;
    doc->setWindowTitle(QFileInfo(fileName).fileName());
    // A document read from a file is captioned with the file name, so the number taken by the
    // constructor is handed back: a counter of 3 goes to 4 there and back to 3 here.
    --state.documentCounter;
    return doc;
}

void TfrmDoc::saveToFile(const QString &fileName)
{
    ReportFile::save(fileName, *m_report,
                     ReportFileDataSet::describe(m_dataSet.get(), m_filterPage->grid()));
}

void TfrmDoc::loadFromFile(const QString &fileName)
{
    const ReportFileDataSet described =
        ReportFile::load(fileName, *m_report, [this](const ReportFileDataSet &dataSet) {
            // Open before the elements are read, so reading binds them as they arrive.
            setDataSet(dataSet.openDataSet());
        });
    // The filter grid is restored only for a query dataset.
    if (described.kind == ReportFileDataSet::QueryDataSet)
        m_filterPage->setGrid(described.filterGrid);
}

void TfrmDoc::save()
{
    saveToFile(m_fileName);
    // Cleared only after saveToFile returns; if it throws, the document stays modified.
    m_modified = false;
}

void TfrmDoc::saveAs(const QString &fileName)
{
    saveToFile(fileName);
    m_fileName = fileName;
    setWindowTitle(QFileInfo(fileName).fileName());
    m_modified = false;
}

void TfrmDoc::setupDesigner()
{
    m_designer = std::make_unique<TDesigner>();
    m_designer->setName(QStringLiteral("Designer1"));
    m_designer->setDesignPanel(m_designPanel);
    m_designer->setPopupMenu(m_host.contextMenu());
    m_designer->setClipboardFormat(QStringLiteral("Vortiq Designer"));
    m_designer->onChange = [this](TDesigner *) {
        m_host.documentChanged(*this);
        markModified();
    };
    m_designer->onChangeSelection = [this](TDesigner *) { syncSelection(); };
    // The host may substitute the class about to be inserted; the new class is written back
    // through the reference.
    m_designer->onComponentInserting = [this](TDesigner *, const ClassInfo *&componentClass) {
        componentClass = m_host.paletteClass(componentClass);
    };
    m_designer->onComponentInserted = [this](TDesigner *) { m_host.resetPalette(); };
    m_designer->onError = [this](TDesigner *, const VortiqError &error) {
        m_host.messages().error(error.message());
    };
    // The lambda is called at every edit, so editors always get the dataset the document holds at
    // that moment.
    installElementEditing(*m_designer, [this] { return editorContext(); });
    // The surface shows the report's paper colour, with the grid dots on it.
    m_designPanel->setColor(m_report->color());
    m_designer->setDesignedRoot(m_report.get());
    m_designer->setActive(true);
}

EditorContext TfrmDoc::editorContext()
{
    return {m_host.elementEditors(), m_dataSet.get(),
            [this](Component &element) { elementEdited(element); }};
}

void TfrmDoc::elementEdited(Component &element)
{
    // Only controls are repainted; other components just go on to the designer's notification.
    if (auto *control = dynamic_cast<Control *>(&element))
        control->invalidate();
    // Handles follow a resized element; the property window re-reads and the report is
    // marked modified through the designer's change event.
    m_designer->modified();
}

void TfrmDoc::setDataSet(std::unique_ptr<dbe::DataSet> dataSet)
{
    // The SQL page lets go of the old dataset before the assignment below frees it.
    m_sqlPage->showDataSet(nullptr);
    m_dataSet = std::move(dataSet);
    m_report->setDataSet(m_dataSet.get());
    // Every existing element is rebound, to null as well when the new dataset is null.
    for (Component *c : m_report->components())
        bindElement(c);
    // Field names come only from an active dataset; a closed or null one empties the filter page's
    // list.
    m_filterPage->setFieldNames(m_dataSet && m_dataSet->isActive() ? m_dataSet->fieldNames()
                                                                   : QStringList());
    m_sqlPage->showDataSet(m_dataSet.get());
    m_host.documentDataChanged(*this, m_dataSet.get());
}

void TfrmDoc::bindElement(Component *component)
{
    if (auto *text = dynamic_cast<TVQDBText *>(component))
        text->setDataSet(m_dataSet.get());
    else if (auto *image = dynamic_cast<TVQDBImage *>(component))
        image->setDataSet(m_dataSet.get());
    else if (auto *barcode = dynamic_cast<barcode::TVQZuzeBarcode *>(component))
        barcode->setDataSet(m_dataSet.get());
}

void TfrmDoc::reportNotified(Component *component, Operation operation)
{
    if (operation == Operation::Insert) {
        // Any operation other than Insert is passed on as a removal.
        bindElement(component);
        m_host.documentElementsChanged(*this);
    } else {
        m_host.documentElementRemoved(*this, component);
    }
}

void TfrmDoc::markModified()
{
    m_modified = true;
}

void TfrmDoc::applyFilter(const QString &filterText)
{
    if (!m_dataSet)
        throw VortiqError(QStringLiteral("O relatório não tem dados para filtrar."));
    // The filter is switched on before its text is set; a query is then rerun with the SQL page's
    // current text.
    m_dataSet->setFiltered(true);
    m_dataSet->setFilter(filterText);
    if (dynamic_cast<dbe::Query *>(m_dataSet.get()))
        runSql();
}

void TfrmDoc::runSql()
{
    auto *query = dynamic_cast<dbe::Query *>(m_dataSet.get());
    if (!query)
        throw VortiqError(QStringLiteral("O relatório não tem uma consulta SQL para executar."));
    // Closed before the SQL text changes; if open throws, the field names and the host are not
    // updated.
    query->close();
    query->setSqlText(m_sqlPage->sqlText());
    query->open();
    m_filterPage->setFieldNames(query->fieldNames());
    m_host.documentDataChanged(*this, query);
}

void TfrmDoc::formActivate()
{
    m_host.documentActivated(*this);
    syncSelection();
    m_host.syncZoomCombo(false);
    m_filterPage->refreshHeaders();
}

void TfrmDoc::syncSelection()
{
    QList<Component *> selected;
    m_designer->selection().getList(selected);
    m_host.documentSelectionChanged(*this, selected);
}

bool TfrmDoc::queryClose()
{
    DocumentRunState &state = m_host.documentState();
    bool closes = true;
    if (m_modified) {
        const QString text = QStringLiteral("Savar documentos \"%1\"?").arg(windowTitle());
        switch (m_host.messages().ask(text, true)) {
        case Messages::Answer::Cancel:
            closes = false;
            break;
        case Messages::Answer::Yes:
            // A document with a file name is saved in place; an untitled one goes through "save
            // as", whose false result keeps the window open.
            if (!m_fileName.isEmpty())
                m_host.saveDocument(*this);
            else
                closes = m_host.saveDocumentAs(*this);
            break;
        case Messages::Answer::No:
            break;
        }
    }
    // Stored for the host so a close-all can tell whether this window let itself be closed.
    state.closeAccepted = closes;
    if (closes)
        m_host.syncZoomCombo(true);
    return closes;
}

void TfrmDoc::closeEvent(QCloseEvent *event)
{
    // Starts false, so an exception from queryClose leaves the window open.
    bool closes = false;
    try {
        closes = queryClose();
    } catch (const VortiqError &error) {
        // A failed save keeps the window and stops a running close-all.
        m_host.documentState().closeAccepted = false;
        m_host.messages().error(error.message());
    }
    if (closes)
        event->accept();
    else
        event->ignore();
}

bool TfrmDoc::canCut() const
{
    // Cut, copy and paste are offered only while the designer is active.
    return m_designer->isActive() && m_designer->canCut();
}

bool TfrmDoc::canCopy() const
{
    return m_designer->isActive() && m_designer->canCopy();
}

bool TfrmDoc::canPaste() const
{
    return m_designer->isActive() && m_designer->canPaste();
}

int TfrmDoc::selectionCount() const
{
    return m_designer->selection().count();
}

bool TfrmDoc::isReportSelected() const
{
    // True when the report itself, not one of its elements, is the current selection.
    return m_designer->selection().current() == m_report.get();
}

std::optional<bool> TfrmDoc::currentControlEnabled() const
{
    // No value when the current selection is not a Control.
    if (auto *control = dynamic_cast<Control *>(m_designer->selection().current()))
        return control->isEnabled();
    return std::nullopt;
}

} // namespace vq
