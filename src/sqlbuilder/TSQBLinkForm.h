#pragma once

#include <QDialog>

class QButtonGroup;

namespace vq {

struct SqbLink;

// The link options dialog "Opções": the two tables and fields of a link, and the radio groups
// "Operador" (six choices) and "Tipo" (four) set from it.
class TSQBLinkForm : public QDialog
{
    Q_OBJECT

public:
    explicit TSQBLinkForm(const SqbLink &link, QWidget *parent = nullptr);

    int operatorIndex() const;
    int joinType() const;
    void setOperatorIndex(int index);
    void setJoinType(int type);

    QButtonGroup *operatorGroup() const { return m_operators; }
    QButtonGroup *joinGroup() const { return m_joins; }

private:
    QButtonGroup *m_operators;
    QButtonGroup *m_joins;
};

} // namespace vq
