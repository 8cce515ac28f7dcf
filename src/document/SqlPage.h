#pragma once

#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace vq::dbe {
class DataSet;
class DataSetModel;
} // namespace vq::dbe

namespace vq {

// The "SQL" page: the dataset's SQL text, the OK button that runs it, and the rows it gives.
class SqlPage : public QWidget
{
    Q_OBJECT

public:
    explicit SqlPage(QWidget *parent = nullptr);

    QString sqlText() const;
    void setSqlText(const QString &text);
    // The dataset whose rows the grid shows (not owned; may be nullptr).
    void showDataSet(dbe::DataSet *dataSet);

    QPlainTextEdit *editor() const { return m_memo; }
    QPushButton *okButton() const { return m_ok; }
    QTableView *resultGrid() const { return m_grid; }

    // Called when OK is pressed.
    std::function<void()> onRun;

private:
    QPlainTextEdit *m_memo;
    QPushButton *m_ok;
    QTableView *m_grid;
    dbe::DataSetModel *m_model;
};

} // namespace vq
