#pragma once

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;
class QPushButton;

namespace vq::dbe {
class DataSet;
}

namespace vq {

class TdlgFields;

// "Editor": edits a memo's lines or an expression's text, with "Inserir campos de dados" to
// insert a field name of the dataset it was given. One instance lives for the whole run and
// is refilled at every use; it remembers the last dataset until that dataset is freed.
class TdlgLinesEditor : public QDialog
{
    Q_OBJECT

public:
    // `fields` chooses the inserted field names; it must outlive this dialog.
    explicit TdlgLinesEditor(TdlgFields &fields, QWidget *parent = nullptr);

    // Edits `lines` modally; on "Ok" they become the memo's lines and the result is true,
    // otherwise they are left as they were.
    bool execute(QStringList &lines, dbe::DataSet *dataSet);
    // The same for one text whose lines are joined by line feeds.
    bool executeText(QString &text, dbe::DataSet *dataSet);

    // What execute() and executeText() show, without showing it: the dataset remembered
    // (null disables "Inserir campos de dados") and the memo filled.
    void prepareLines(const QStringList &lines, dbe::DataSet *dataSet);
    void prepareText(const QString &text, dbe::DataSet *dataSet);
    // The memo's content; a final line break ends the last line rather than adding one.
    QStringList lines() const;
    QString text() const;

    // "Inserir campos de dados": asks the field chooser for a name and inserts it.
    void insertDataField();
    // Replaces the memo's selection (or inserts at the caret) with `name`, bare, and selects it.
    void insertFieldName(const QString &name);

    // The dataset remembered for "Inserir campos de dados"; null once it was freed.
    dbe::DataSet *dataSet() const;
    QPlainTextEdit *memo() const { return m_memo; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *insertButton() const { return m_insert; }

private:
    void remember(dbe::DataSet *dataSet);
    bool runModal();

    TdlgFields &m_fields;
    // Forgets a dataset freed with its document, so a later insert cannot reach it.
    QPointer<dbe::DataSet> m_dataSet;
    QPlainTextEdit *m_memo;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_insert;
};

} // namespace vq
