#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace vq {

class PropertyInspectorModel;
struct PropertyRow;

// Creates the editor of a value cell by the property's kind: spin boxes over the type's range
// for numbers, a line for texts and names (a "..." button opens the lines editor), lists of
// identifiers for enumerations, character sets and cursors, a list of names for references
// and data fields, colour names with a "..." colour picker, and only a "..." button for fonts,
// pictures and string lists. Booleans and set members are check boxes and need no editor.
class PropertyEditorDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit PropertyEditorDelegate(PropertyInspectorModel &model, QObject *parent = nullptr);

    // Runs the dialog of a row (the "..." button).
    std::function<void(PropertyRow &row)> onDialog;
    // Whether a row has a dialog.
    static bool hasDialog(const PropertyRow &row);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

private:
    QWidget *createInput(const PropertyRow &row) const;
    void invalid(const PropertyRow &row, const QString &text) const;

    PropertyInspectorModel &m_model;
};

} // namespace vq
