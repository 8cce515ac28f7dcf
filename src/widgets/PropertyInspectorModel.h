#pragma once

#include "widgets/PropertyCategories.h"
#include "widgets/PropertyRow.h"

#include <QAbstractItemModel>

#include <functional>
#include <optional>

namespace vq {

class Component;

// The rows of the property grid for a set of objects: the published properties they all have
// (a value they do not share shows blank), grouped by category, sorted by name, with nested
// objects and sets as child rows; column 0 is the name, column 1 the value. Every edit goes
// through the property's own setter, the one a file read uses, on every object; a refused
// value is reported through onError and changes nothing more.
class PropertyInspectorModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit PropertyInspectorModel(QObject *parent = nullptr);
    ~PropertyInspectorModel() override;

    PropertyCategories &categories() { return m_categories; }

    // Shows the properties common to `objects` (not owned; the caller removes an object
    // before it is freed). A single component also gets a Name row.
    void setObjects(const QList<Persistent *> &objects);
    const QList<Persistent *> &objects() const { return m_objects; }
    // Drops one object, as setObjects without it.
    void removeObject(Persistent *object);
    // Re-reads every shown value; the rows stay.
    void refresh();

    PropertyRow *rowAt(const QModelIndex &index) const;
    QModelIndex indexOf(const PropertyRow *row, int column = 0) const;
    // The row of a property path ("Caption", "Font.Size"), or nullptr.
    PropertyRow *findRow(const QString &path) const;

    // Edits. `value` is what the row's kind holds (see PropertyInfo); a Name row takes the
    // new name, a set member a Boolean. Returns whether anything changed.
    bool assign(PropertyRow &row, const QVariant &value);
    // Changes the row's objects (fonts, pictures, lists) through `change`, applied to each.
    bool change(PropertyRow &row, const std::function<void(Persistent &)> &change);

    // What a reference row may point to; by default the components of the first object's
    // owner.
    QList<Component *> referenceCandidates(const PropertyRow &row) const;
    // Names offered for a text row (data fields), if any.
    std::optional<QStringList> valueList(const PropertyRow &row) const;

    // Hooks, set by the window that shows the grid.
    std::function<QList<Component *>(const PropertyInfo &, const QList<Persistent *> &)>
        onReferenceCandidates;
    std::function<std::optional<QStringList>(const PropertyInfo &, const QList<Persistent *> &)>
        onValueList;
    // Throws VortiqError when a component may not take the new name.
    std::function<void(Component *component, const QString &newName)> onCheckRename;
    std::function<void(const QString &message)> onError;

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // A user edit changed the objects; `path` names the property ("Font.Size").
    void propertyChanged(const QString &path);

private:
    void build();
    void addNameRow(Component &component);
    void buildProperties(PropertyRow &parent, const QList<Persistent *> &targets, int depth,
                         bool grouped);
    void readRow(PropertyRow &row) const;
    void readTree(PropertyRow &row) const;
    QVariant readTarget(const PropertyRow &row, Persistent &target) const;
    void report(const QString &message) const;

    PropertyCategories m_categories;
    QList<Persistent *> m_objects;
    PropertyRow m_root;
};

} // namespace vq
