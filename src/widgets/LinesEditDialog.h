#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace vq {

// A plain multi-line text editor with OK and Cancel, for string lists and texts of several
// lines in the property grid.
class LinesEditDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LinesEditDialog(QWidget *parent = nullptr);

    QStringList lines() const;
    void setLines(const QStringList &lines);
    QPlainTextEdit *editor() const { return m_edit; }

    // Modal; nothing when cancelled.
    static std::optional<QStringList> edit(QWidget *parent, const QString &title,
                                           const QStringList &lines);

private:
    void updateCount();

    QPlainTextEdit *m_edit;
    QLabel *m_count;
};

} // namespace vq
