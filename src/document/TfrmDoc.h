#pragma once

#include "document/DocumentView.h"

#include <QWidget>

#include <memory>

class QTabWidget;

namespace vq::dbe {
class DataSet;
}

namespace vq {

class Component;
class DocumentHost;
class FilterPage;
class SqlPage;
class TDesignPanel;
class TDesigner;
class TNotifyReport;
enum class Operation;
struct EditorContext;

// A report's window: the report being designed on the "Desenho" page, the record filter grid
// on "Filtrar Registro" and the SQL text with its rows on "SQL". Owns the report, its dataset
// and its designer; keeps every data-aware element bound to the dataset.
class TfrmDoc : public QWidget, public DocumentView
{
    Q_OBJECT

public:
    // A new, empty document captioned "Documento" and the next number.
    explicit TfrmDoc(DocumentHost &host, QWidget *parent = nullptr);
    ~TfrmDoc() override;
    // A document read from a report file, captioned with the file's name; an opened file
    // gives its document number back. Throws VortiqError when the file cannot be read.
    static std::unique_ptr<TfrmDoc> createFromFile(DocumentHost &host, const QString &fileName,
                                                   QWidget *parent = nullptr);

    // Writes the report file; file name, caption and Modified stay. Throws VortiqError.
    void saveToFile(const QString &fileName);
    // Reads a report file into this still empty document. Throws VortiqError.
    void loadFromFile(const QString &fileName);
    // saveToFile(fileName()), then not modified.
    void save();
    // saveToFile(name), then the name becomes the document's, its caption the bare name.
    void saveAs(const QString &fileName);

    // The client size a document window opens with.
    static QSize initialSize() { return QSize(494, 294); }

    TNotifyReport *report() const { return m_report.get(); }
    dbe::DataSet *dataSet() const { return m_dataSet.get(); }
    // Replaces (and frees) the dataset and binds the report's data-aware elements to it.
    void setDataSet(std::unique_ptr<dbe::DataSet> dataSet);
    TDesigner *designer() const { return m_designer.get(); }
    TDesignPanel *designPanel() const { return m_designPanel; }
    FilterPage *filterPage() const { return m_filterPage; }
    SqlPage *sqlPage() const { return m_sqlPage; }
    QTabWidget *pages() const { return m_pages; }

    QString fileName() const override { return m_fileName; }
    bool isModified() const override { return m_modified; }
    void markModified();

    // Whether the frame may close the window: asks about unsaved changes.
    // Yes saves (through the frame), No discards, Cancel keeps the window.
    bool queryClose();

    // Applies the filter page's conditions and reruns the query. Throws VortiqError when the
    // report has no data or the database refuses the filter or the SQL.
    void applyFilter(const QString &filterText);
    // Reruns the query with the SQL page's text. Throws VortiqError when the report's data is
    // not a query or the database refuses the SQL; the query then stays closed.
    void runSql();

    // The window was activated: the property window, selection and zoom box follow it.
    void formActivate();
    // Hands the designer's selection to the property window.
    void syncSelection();

    // DocumentView
    bool canCut() const override;
    bool canCopy() const override;
    bool canPaste() const override;
    int selectionCount() const override;
    bool isReportSelected() const override;
    std::optional<bool> currentControlEnabled() const override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void bindElement(Component *component);
    void reportNotified(Component *component, Operation operation);
    void setupDesigner();
    EditorContext editorContext();
    void elementEdited(Component &element);

    DocumentHost &m_host;
    std::unique_ptr<TNotifyReport> m_report;
    std::unique_ptr<dbe::DataSet> m_dataSet;
    std::unique_ptr<TDesigner> m_designer;
    QString m_fileName;
    bool m_modified = false;
    QTabWidget *m_pages;
    TDesignPanel *m_designPanel;
    FilterPage *m_filterPage;
    SqlPage *m_sqlPage;
};

} // namespace vq
