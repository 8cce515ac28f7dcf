#pragma once

#include <QDialog>

#include <array>
#include <memory>

class QFrame;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

namespace vq {

namespace dbe {
class DataSet;
class DataSetModel;
} // namespace dbe

class Messages;
class TfrmDoc;

// "Data for report": a four-page wizard that gives an open report a new dataset. Page 0 picks
// an alias, page 1 a table or a query, page 2 the table or the SQL text, page 3 previews the
// data. The dataset it makes belongs to the wizard until "Ok" hands it over; cancelling
// destroys it. One instance serves the whole run.
class TdlgData : public QDialog
{
    Q_OBJECT

public:
    // `messages` must outlive the wizard.
    explicit TdlgData(Messages &messages, QWidget *parent = nullptr);
    ~TdlgData() override;

    // Runs the wizard for `document` (may be nullptr). True after "Ok", with the new, open
    // dataset (now the caller's) in `dataSet`; false after Cancel, with `dataSet` emptied.
    bool execute(std::unique_ptr<dbe::DataSet> &dataSet, TfrmDoc *document);

    // The steps of execute() around the modal loop, for tests that drive the pages
    // themselves: start() forgets the last run and shows page 0 with the engine's aliases;
    // finish() hands over or destroys the result as execute() does.
    void start(TfrmDoc *document);
    bool finish(bool accepted, std::unique_ptr<dbe::DataSet> &dataSet);

    // The Next button ("Ok" on the last page) and the Back button. A step that cannot be taken
    // (nothing chosen, a database or query that fails) shows why and stays on its page.
    void next();
    void back();

    // -1 while no page shows, then 0 to 3.
    int page() const { return m_page; }
    dbe::DataSet *resultDataSet() const { return m_result.get(); }
    TfrmDoc *document() const { return m_document; }

    QFrame *pagePanel(int page) const { return m_panels.at(page); }
    QFrame *tablePanel() const { return m_tablePanel; }
    QFrame *queryPanel() const { return m_queryPanel; }
    QListWidget *aliasList() const { return m_aliasList; }
    QRadioButton *tableChoice() const { return m_tableChoice; }
    QRadioButton *queryChoice() const { return m_queryChoice; }
    QListWidget *tableList() const { return m_tableList; }
    QPlainTextEdit *sqlEdit() const { return m_sqlEdit; }
    QTableView *previewGrid() const { return m_grid; }
    QToolButton *navigatorButton(int index) const { return m_navigator.at(index); }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }

private:
    void showPage(int page);
    void updateButtons();
    void listAliases();
    void leavePage(int page);
    void listTables();
    void openResult();
    void destroyResult();
    void navigate(int index);

    Messages &m_messages;
    TfrmDoc *m_document = nullptr;
    std::unique_ptr<dbe::DataSet> m_result;
    int m_page = -1;
    std::array<QFrame *, 4> m_panels{};
    QFrame *m_tablePanel;
    QFrame *m_queryPanel;
    QListWidget *m_aliasList;
    QRadioButton *m_tableChoice;
    QRadioButton *m_queryChoice;
    QListWidget *m_tableList;
    QPlainTextEdit *m_sqlEdit;
    dbe::DataSetModel *m_model;
    QTableView *m_grid;
    std::array<QToolButton *, 4> m_navigator{};
    QPushButton *m_cancel;
    QPushButton *m_back;
    QPushButton *m_next;
};

} // namespace vq
