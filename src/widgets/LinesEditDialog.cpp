/*
 * Edits a string list as plain text, one string per line, with a live line count above the editor.
 * The static edit call builds, fills and runs the dialog. It hands back the text split into lines
 * only when the dialog is accepted.
 */
#include "widgets/LinesEditDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vq {

LinesEditDialog::LinesEditDialog(QWidget *parent)
    : QDialog(parent), m_edit(new QPlainTextEdit(this)), m_count(new QLabel(this))
{
    setObjectName(QStringLiteral("LinesEditDialog"));
    m_edit->setObjectName(QStringLiteral("Memo1"));
    m_edit->setAccessibleName(tr("Linhas"));
    // Without wrapping, each visible row is exactly one entry of the list.
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_edit, &QPlainTextEdit::textChanged, this, &LinesEditDialog::updateCount);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_count);
    layout->addWidget(m_edit, 1);
    layout->addWidget(buttons);
    resize(420, 300);
    // Sets the count for the empty editor; setLines later updates it through textChanged.
    updateCount();
}

QStringList LinesEditDialog::lines() const
{
    const QString text = m_edit->toPlainText();
    // An empty text gives no lines rather than one empty line. A trailing newline still yields a
    // last empty entry, so "a\nb\n" gives three lines.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void LinesEditDialog::setLines(const QStringList &lines)
{
    m_edit->setPlainText(lines.join(u'\n'));
}

void LinesEditDialog::updateCount()
{
    const int n = int(lines().size());
    // One line gives the singular text; zero lines gives "0 linhas".
    m_count->setText(n == 1 ? tr("1 linha") : tr("%1 linhas").arg(n));
}

std::optional<QStringList> LinesEditDialog::edit(QWidget *parent, const QString &title,
                                                 const QStringList &lines)
{
    LinesEditDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLines(lines);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.lines();
}

} // namespace vq
