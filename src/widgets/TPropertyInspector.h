#pragma once

#include "widgets/PropertyInspectorModel.h"

#include <QFont>
#include <QTreeView>

#include <functional>
#include <optional>

namespace vq {

class PropertyEditorDelegate;

// The property grid: the published properties of a set of objects by category, names on the
// left of a divider at 92 pixels, values on the right. Clicking a value (or Enter or F2 on a
// row) edits it; typing on a row finds a property by name. Expanded rows and the current
// property are kept when the objects change.
class TPropertyInspector : public QTreeView
{
    Q_OBJECT

public:
    // The dialogs behind the "..." buttons; each returns nothing when cancelled. The defaults
    // are plain Qt dialogs.
    struct Dialogs
    {
        std::function<std::optional<QStringList>(const QString &title, const QStringList &)>
            editLines;
        std::function<std::optional<QFont>(const QFont &initial)> chooseFont;
        std::function<std::optional<QColor>(const QColor &initial)> chooseColor;
        // A picture file's full path.
        std::function<std::optional<QString>()> choosePictureFile;
    };

    explicit TPropertyInspector(QWidget *parent = nullptr);
    ~TPropertyInspector() override;

    PropertyInspectorModel &model() { return m_model; }
    Dialogs &dialogs() { return m_dialogs; }

    void setObjects(const QList<Persistent *> &objects);
    const QList<Persistent *> &objects() const { return m_model.objects(); }
    void removeObject(Persistent *object);
    // Re-reads the values of the objects shown.
    void refresh() { m_model.refresh(); }

    // Runs the dialog of a row: fonts, pictures, string lists, texts and colours.
    void runDialog(PropertyRow &row);
    // Starts editing the value of a property path ("Font.Size"); false when not shown.
    bool editProperty(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    QStringList expandedPaths() const;
    void afterReset(const QStringList &expanded, const QString &current);

    PropertyInspectorModel m_model;
    PropertyEditorDelegate *m_delegate;
    Dialogs m_dialogs;
};

} // namespace vq
