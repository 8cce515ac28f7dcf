/*
 * Runs a modal text editor that fills a memo from a string list or one text, lets the user insert
 * field names of a dataset through the shared field chooser, and hands the edited content back
 * only on "Ok". Each use goes prepare, then runModal, then read back, and the dataset remembered
 * in prepareText decides whether the insert button is enabled for that run. insertDataField passes
 * that dataset on to TdlgFields::execute and puts the chosen name at the caret, selected.
 */
#include "document/TdlgLinesEditor.h"

#include "dbe/DataSet.h"
#include "document/DialogPlacement.h"
#include "document/TdlgFields.h"
#include "kernel/StringList.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace vq {

TdlgLinesEditor::TdlgLinesEditor(TdlgFields &fields, QWidget *parent)
    : QDialog(parent), m_fields(fields), m_memo(new QPlainTextEdit(this)),
      m_ok(new QPushButton(tr("Ok"), this)), m_cancel(new QPushButton(tr("Cancelar"), this)),
      m_insert(new QPushButton(tr("Inserir campos de dados"), this))
{
    setObjectName(QStringLiteral("dlgLinesEditor"));
    setWindowTitle(tr("Editor"));
    setFixedSize(386, 305);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setAccessibleName(tr("Editor"));
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_ok->setObjectName(QStringLiteral("Button1"));
    m_cancel->setObjectName(QStringLiteral("Button2"));
    m_insert->setObjectName(QStringLiteral("Button3"));
    // "Ok" is the default button; Return in the memo still starts a new line there.
    for (QPushButton *button : {m_ok, m_cancel, m_insert})
        button->setAutoDefault(false);
    m_ok->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_insert);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_memo, 1);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_insert, &QPushButton::clicked, this, &TdlgLinesEditor::insertDataField);
}

bool TdlgLinesEditor::execute(QStringList &lines, dbe::DataSet *dataSet)
{
    prepareLines(lines, dataSet);
    if (!runModal())
        return false;
    lines = this->lines();
    return true;
}

bool TdlgLinesEditor::executeText(QString &text, dbe::DataSet *dataSet)
{
    prepareText(text, dataSet);
    if (!runModal())
        return false;
    text = this->text();
    return true;
}

void TdlgLinesEditor::prepareLines(const QStringList &lines, dbe::DataSet *dataSet)
{
    // Joining by line feed: {"a", "b"} becomes "a\nb"; an empty list gives an empty memo.
    prepareText(lines.join(u'\n'), dataSet);
}

void TdlgLinesEditor::prepareText(const QString &text, dbe::DataSet *dataSet)
{
    remember(dataSet);
    m_memo->setPlainText(text);
    // Moving to the start also drops any caret position or selection left from the previous use of
    // this shared dialog.
    m_memo->moveCursor(QTextCursor::Start);
    m_memo->setFocus();
}

QStringList TdlgLinesEditor::lines() const
{
    StringList lines;
    lines.setText(text());
    return lines.lines();
}

QString TdlgLinesEditor::text() const
{
    return m_memo->toPlainText();
}

void TdlgLinesEditor::insertDataField()
{
    QString name;
    // Cancel in the chooser leaves the memo untouched; a dataset freed since prepare reaches the
    // chooser as null and it shows an empty list.
    if (!m_fields.execute(m_dataSet, name))
        return;
    insertFieldName(name);
}

void TdlgLinesEditor::insertFieldName(const QString &name)
{
    QTextCursor cursor = m_memo->textCursor();
    // The start is taken before insertText, which replaces the selection and leaves the cursor
    // after the new text; for "ab[cd]e" and name "X" start is 2, the text becomes "abXe" and
    // positions 2 to 3 end up selected.
    const int start = cursor.selectionStart();
    cursor.insertText(name);
    cursor.setPosition(start);
    cursor.setPosition(start + int(name.size()), QTextCursor::KeepAnchor);
    m_memo->setTextCursor(cursor);
    m_memo->setFocus();
}

dbe::DataSet *TdlgLinesEditor::dataSet() const
{
    return m_dataSet;
}

void TdlgLinesEditor::remember(dbe::DataSet *dataSet)
{
    m_dataSet = dataSet;
    // The button is enabled only while there is a dataset to take names from.
    m_insert->setEnabled(dataSet != nullptr);
}

bool TdlgLinesEditor::runModal()
{
    // Centred again on every run, wherever the dialog was last left.
    centreOnScreen(*this);
    return exec() == QDialog::Accepted;
}

} // namespace vq
