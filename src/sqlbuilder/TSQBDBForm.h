#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace vq {

// The database choice dialog "Conexão": the database aliases in a drop-down (the first
// chosen), "Incluir Tabela de Sistema." and a directory box whose "..." button opens the
// directory picker. With no alias the drop-down and the check box are disabled.
class TSQBDBForm : public QDialog
{
    Q_OBJECT

public:
    TSQBDBForm(const QStringList &aliasNames, bool showSystemTables, QWidget *parent = nullptr);

    // The directory box when it is not empty, else the chosen alias.
    QString databaseName() const;
    bool showSystemTables() const;

    QComboBox *aliasBox() const { return m_aliases; }
    QCheckBox *systemTablesBox() const { return m_systemTables; }
    QLineEdit *directoryEdit() const { return m_directory; }
    QToolButton *browseButton() const { return m_browse; }

private:
    void browse();

    QComboBox *m_aliases;
    QCheckBox *m_systemTables;
    QLineEdit *m_directory;
    QToolButton *m_browse;
};

} // namespace vq
