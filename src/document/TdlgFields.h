#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace vq::dbe {
class DataSet;
}

namespace vq {

// "Campos de Dados": lets the user pick one field of a dataset. One instance lives for the
// whole run (created at start-up) and is refilled at every use.
class TdlgFields : public QDialog
{
    Q_OBJECT

public:
    explicit TdlgFields(QWidget *parent = nullptr);

    // Shows the dataset's fields modally (prepare(), then exec()); on "Ok" `field` becomes the
    // chosen name and the result is true. Otherwise `field` is left as it was. The value
    // passed in is not used to preselect anything. A null dataset gives an empty list.
    bool execute(dbe::DataSet *dataSet, QString &field);

    // What execute() shows, without showing it: the dataset's field names in field order,
    // nothing selected, "Ok" disabled.
    void prepare(dbe::DataSet *dataSet);
    // The selected name; empty when nothing is selected.
    QString selectedField() const;

    QListWidget *listBox() const { return m_list; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void updateOkButton();

    QLabel *m_caption;
    QListWidget *m_list;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace vq
