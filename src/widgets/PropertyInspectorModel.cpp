/*
 * Models the property grid as a tree of PropertyRow nodes over one or more selected objects.
 * setObjects rebuilds the tree. buildProperties keeps only the properties that every selected
 * class shows in the same shape, groups the top level under category headings, nests object
 * properties and set members below, and sorts each level by name; readTree then caches each row's
 * value, text and mixed flag. Edits come through setData, the delegate or change(): they write to
 * every target, refresh the cache, report failures to onError and emit propertyChanged with the
 * row's path. Each row is owned by its parent's children vector, and its position must equal its
 * index there, because model indexes are built from it.
 */
#include "widgets/PropertyInspectorModel.h"

#include "kernel/Component.h"
#include "kernel/Picture.h"
#include "kernel/VortiqError.h"
#include "widgets/PropertyValueText.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>

#include <algorithm>
#include <exception>

namespace vq {

namespace {

// Nested objects inside nested objects (a chart's axis title font) stay reachable; deeper
// chains are not shown.
constexpr int kMaxDepth = 4;

// A property is listed only when it can be read: an object property needs its accessor, any other
// kind needs a getter.
bool isShown(const PropertyInfo &p)
{
    if (p.kind == PropertyKind::Event)
        return false; // handlers are code, which this designer does not edit
    return p.kind == PropertyKind::Object ? bool(p.object) : bool(p.get);
}

// The row's property as `target` reflects it, for targets whose classes declare the property
// each on their own.
bool sameShape(const PropertyInfo &a, const PropertyInfo &b)
{
    // Same kind and the same enumInfo pointer; two separate enum infos with the same identifiers
    // do not match.
    return a.kind == b.kind && a.enumInfo == b.enumInfo;
}

std::unique_ptr<PropertyRow> makeRow(PropertyRow::Kind kind, const QString &name)
{
    auto row = std::make_unique<PropertyRow>();
    row->kind = kind;
    row->name = name;
    return row;
}

// Sets the back pointer and position that parent() and indexOf() rely on, so any later sort must
// be followed by renumber().
void adopt(PropertyRow &parent, std::unique_ptr<PropertyRow> child)
{
    child->parent = &parent;
    child->position = int(parent.children.size());
    parent.children.push_back(std::move(child));
}

bool byName(const std::unique_ptr<PropertyRow> &a, const std::unique_ptr<PropertyRow> &b)
{
    return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
}

void renumber(PropertyRow &parent)
{
    for (std::size_t i = 0; i < parent.children.size(); ++i)
        parent.children[i]->position = int(i);
}

// How set members compare and show: as Booleans.
const PropertyInfo &memberShape()
{
    // Built once on first use. Only its kind is set, so set-member values compare and print as
    // Booleans.
    static const PropertyInfo shape = [] {
        PropertyInfo p;
        p.kind = PropertyKind::Boolean;
        return p;
    }();
    return shape;
}

QString errorText(const std::exception &e)
{
    // A VortiqError supplies its own message; any other exception's what() is read as local 8-bit
    // text.
    if (const auto *error = dynamic_cast<const VortiqError *>(&e))
        return error->message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

PropertyInspectorModel::PropertyInspectorModel(QObject *parent) : QAbstractItemModel(parent)
{
    // The root is a Category, so readRow reads nothing for it; its children are the top-level
    // rows.
    m_root.kind = PropertyRow::Kind::Category;
}

PropertyInspectorModel::~PropertyInspectorModel() = default;

void PropertyInspectorModel::setObjects(const QList<Persistent *> &objects)
{
    // A full reset, because build() frees every row that existing indexes point to.
    beginResetModel();
    m_objects = objects;
    build();
    endResetModel();
}

void PropertyInspectorModel::build()
{
    m_root.children.clear();
    if (m_objects.isEmpty())
        return;
    // The top level is grouped by category. The Name row is added only for a single Component,
    // since one name cannot be shared.
    buildProperties(m_root, m_objects, 0, true);
    if (m_objects.size() == 1)
        if (auto *component = dynamic_cast<Component *>(m_objects.first()))
            addNameRow(*component);
    // Sorts the category headings themselves; build order follows the first property of each
    // category, not its name.
    std::sort(m_root.children.begin(), m_root.children.end(), byName);
    renumber(m_root);
    readTree(m_root);
}

void PropertyInspectorModel::addNameRow(Component &component)
{
    auto name = makeRow(PropertyRow::Kind::Name, QStringLiteral("Name"));
    name->targets = {&component};
    // The Name row is categorised with the type name "TComponentName", so a rule can place it by
    // that type or by the name "Name".
    const QString category = m_categories.categoryOf(component.classInfo(), name->name,
                                                     QStringLiteral("TComponentName"));
    PropertyRow *heading = nullptr;
    // Joins an existing heading with that category, the last one if there are several; otherwise a
    // new heading is added at the end and build() sorts it into place.
    for (auto &c : m_root.children)
        if (c->name == category)
            heading = c.get();
    if (!heading) {
        adopt(m_root, makeRow(PropertyRow::Kind::Category, category));
        heading = m_root.children.back().get();
    }
    adopt(*heading, std::move(name));
    std::sort(heading->children.begin(), heading->children.end(), byName);
    renumber(*heading);
}

void PropertyInspectorModel::buildProperties(PropertyRow &parent,
                                             const QList<Persistent *> &targets, int depth,
                                             bool grouped)
{
    // Objects of one class share their reflection: look each property up once per class.
    QList<const ClassInfo *> classes;
    // Maps each target to its class's index, for example targets [ButtonA, Label, ButtonB] give
    // classes [Button, Label] and classOfTarget [0, 1, 0].
    QList<int> classOfTarget;
    for (Persistent *t : targets) {
        const ClassInfo *c = &t->classInfo();
        qsizetype i = classes.indexOf(c);
        if (i < 0) {
            i = classes.size();
            classes << c;
        }
        classOfTarget << int(i);
    }
    QHash<QString, PropertyRow *> headings;
    // Candidates come from the first class. A property that some other class lacks, or declares in
    // another shape or hides, is dropped, so a multiple selection shows only what all classes
    // share.
    for (const PropertyInfo &p : classes.first()->properties()) {
        if (!isShown(p))
            continue;
        QList<const PropertyInfo *> perClass{&p};
        // Stops at the first class that lacks the property, because perClass then has fewer
        // entries than the index c.
        for (qsizetype c = 1; c < classes.size() && perClass.size() == c; ++c) {
            const PropertyInfo *q = classes.at(c)->findProperty(p.name);
            if (q && sameShape(p, *q) && isShown(*q))
                perClass << q;
        }
        if (perClass.size() != classes.size())
            continue;
        auto row = makeRow(PropertyRow::Kind::Property, p.name);
        row->info = p;
        row->targets = targets;
        // One entry per target, in target order, so infos.at(i) is the PropertyInfo to use on
        // targets.at(i).
        for (int c : classOfTarget)
            row->infos << perClass.at(c);
        // Child rows are built only when every target holds an object; if any one is missing, the
        // row has no children. Depth counts from 0 at the top, so nesting stops after kMaxDepth
        // levels.
        if (p.kind == PropertyKind::Object && depth < kMaxDepth) {
            QList<Persistent *> nested;
            for (qsizetype i = 0; i < targets.size(); ++i)
                if (Persistent *o = row->infos.at(i)->object(*targets.at(i)))
                    nested << o;
            if (nested.size() == targets.size())
                buildProperties(*row, nested, depth + 1, false);
        } else if (p.kind == PropertyKind::Set && p.enumInfo) {
            // Each identifier becomes a child whose bit is its position: the third identifier, bit
            // 2, tests mask 1 << 2 = 4.
            for (int bit = 0; bit < p.enumInfo->identifiers.size(); ++bit) {
                auto member =
                    makeRow(PropertyRow::Kind::SetMember, p.enumInfo->identifiers.at(bit));
                member->info = p;
                member->member = bit;
                member->targets = row->targets;
                member->infos = row->infos;
                adopt(*row, std::move(member));
            }
        }
        PropertyRow *into = &parent;
        if (grouped) {
            // The category is decided by the first target's class and value type alone, even when
            // several classes are selected.
            const QString category = m_categories.categoryOf(*classes.first(), p.name,
                                                             propertyTypeName(p, *targets.first()));
            // The reference into the hash lets a newly created heading be stored in place, so each
            // category gets one heading per call.
            PropertyRow *&heading = headings[category];
            if (!heading) {
                adopt(parent, makeRow(PropertyRow::Kind::Category, category));
                heading = parent.children.back().get();
            }
            into = heading;
        }
        adopt(*into, std::move(row));
    }
    // Sorts each heading's rows. On nested, ungrouped levels there are no headings, and the rows
    // themselves are sorted below.
    for (auto &child : parent.children) {
        PropertyRow &c = *child;
        if (c.kind == PropertyRow::Kind::Category) {
            std::sort(c.children.begin(), c.children.end(), byName);
            renumber(c);
        }
    }
    if (!grouped) {
        std::sort(parent.children.begin(), parent.children.end(), byName);
        renumber(parent);
    }
}

QVariant PropertyInspectorModel::readTarget(const PropertyRow &row, Persistent &target) const
{
    // Uses the target's own PropertyInfo when it is one of the row's targets, else the row's info;
    // a set member reads as its single bit as a bool.
    const qsizetype i = row.targets.indexOf(&target);
    const PropertyInfo &info = i >= 0 ? *row.infos.at(i) : row.info;
    QVariant value = info.get(target);
    if (row.kind == PropertyRow::Kind::SetMember)
        return bool(value.toInt() & (1 << row.member));
    return value;
}

void PropertyInspectorModel::readRow(PropertyRow &row) const
{
    // Cleared first, so a row that returns early, such as a category or an object, keeps no stale
    // value.
    row.mixed = false;
    row.value = QVariant();
    row.text.clear();
    switch (row.kind) {
    case PropertyRow::Kind::Category:
        return;
    case PropertyRow::Kind::Name: {
        // A Name row has the single target that addNameRow gave it.
        const auto *component = dynamic_cast<const Component *>(row.targets.first());
        row.value = component ? component->name() : QString();
        row.text = row.value.toString();
        return;
    }
    case PropertyRow::Kind::Property:
        if (row.isObject()) {
            Persistent *nested = row.infos.first()->object(*row.targets.first());
            // Object rows show a summary instead of a value: a picture shows "(None)" when empty
            // or its graphic class in brackets, and any other object its class name in brackets.
            if (const auto *picture = dynamic_cast<const Picture *>(nested))
                row.text = picture->isEmpty() ? QStringLiteral("(None)")
                                              : u'(' + picture->graphicClass() + u')';
            else if (nested)
                row.text = u'(' + nested->classInfo().className() + u')';
            return;
        }
        break;
    case PropertyRow::Kind::SetMember:
        break;
    }
    const PropertyInfo &shape = row.kind == PropertyRow::Kind::SetMember ? memberShape() : row.info;
    // The first target's value is the reference. The first differing value marks the row mixed and
    // clears both value and text; widths 10, 10, 12 stop at the third.
    for (qsizetype i = 0; i < row.targets.size(); ++i) {
        QVariant v = row.infos.at(i)->get(*row.targets.at(i));
        if (row.kind == PropertyRow::Kind::SetMember)
            v = bool(v.toInt() & (1 << row.member));
        if (i == 0) {
            row.value = v;
        } else if (!samePropertyValue(shape, row.value, v)) {
            row.mixed = true;
            row.value = QVariant();
            return;
        }
    }
    row.text = propertyValueText(shape, row.value);
}

void PropertyInspectorModel::readTree(PropertyRow &row) const
{
    readRow(row);
    for (auto &child : row.children)
        readTree(*child);
}

void PropertyInspectorModel::refresh()
{
    // Re-reads the cached values without rebuilding, so row pointers and indexes stay valid; it
    // covers value changes only, not a changed set of properties.
    readTree(m_root);
    // Every row with children reports its own range.
    std::function<void(const PropertyRow &)> announce = [&](const PropertyRow &row) {
        if (row.children.empty())
            return;
        const QModelIndex parent = &row == &m_root ? QModelIndex() : indexOf(&row);
        // One dataChanged per parent, across both columns of all its children, lets views and open
        // editors pick up the new values.
        emit dataChanged(index(0, 0, parent), index(int(row.children.size()) - 1, 1, parent));
        for (const auto &child : row.children)
            announce(*child);
    };
    announce(m_root);
}

PropertyRow *PropertyInspectorModel::rowAt(const QModelIndex &index) const
{
    // The internal pointer is the PropertyRow itself, as stored by index(), indexOf() and
    // parent().
    return index.isValid() ? static_cast<PropertyRow *>(index.internalPointer()) : nullptr;
}

QModelIndex PropertyInspectorModel::indexOf(const PropertyRow *row, int column) const
{
    if (!row || row == &m_root)
        return {};
    // Correct only while row->position is current; the root maps to the invalid index.
    return createIndex(row->position, column, const_cast<PropertyRow *>(row));
}

PropertyRow *PropertyInspectorModel::findRow(const QString &path) const
{
    std::function<PropertyRow *(const PropertyRow &)> search =
        [&](const PropertyRow &row) -> PropertyRow * {
        for (const auto &child : row.children) {
            // Headings are never matches, but their children are searched. The first row in tree
            // order whose path matches, ignoring case, is returned.
            if (child->kind != PropertyRow::Kind::Category
                && child->path().compare(path, Qt::CaseInsensitive) == 0)
                return child.get();
            if (PropertyRow *found = search(*child))
                return found;
        }
        return nullptr;
    };
    return search(m_root);
}

void PropertyInspectorModel::report(const QString &message) const
{
    if (onError)
        onError(message);
}

bool PropertyInspectorModel::assign(PropertyRow &row, const QVariant &value)
{
    if (row.kind == PropertyRow::Kind::Name) {
        auto *component = dynamic_cast<Component *>(row.targets.first());
        const QString name = value.toString();
        // A missing component or an unchanged name is no change, and returns false without calling
        // the check.
        if (!component || name == component->name())
            return false;
        try {
            // onCheckRename may throw to refuse the name, and setName may throw too; either error
            // is reported instead of passing to the caller.
            if (onCheckRename)
                onCheckRename(component, name);
            component->setName(name);
        } catch (const std::exception &e) {
            report(errorText(e));
            return false;
        }
        // Refreshes before emitting, so listeners already see the new values.
        refresh();
        emit propertyChanged(row.path());
        return true;
    }
    if (row.kind != PropertyRow::Kind::Property && row.kind != PropertyRow::Kind::SetMember)
        return false;

    // Each target's value before the write, used to tell whether anything changed and to restore
    // links.
    QList<QVariant> before;
    for (Persistent *t : row.targets)
        before << readTarget(row, *t);
    QString failure;
    // A throw stops the loop: targets already written keep the new value, later ones are not
    // written, and the error is reported after the refresh.
    try {
        for (qsizetype i = 0; i < row.targets.size(); ++i) {
            Persistent &target = *row.targets.at(i);
            const PropertyInfo &info = *row.infos.at(i);
            // A target whose property has no setter is skipped instead of failing the row.
            if (!info.set)
                continue;
            if (row.kind == PropertyRow::Kind::SetMember) {
                // A set member rewrites the whole set: it reads the current bits and sets or
                // clears only its own bit, so bits 5 with member 1 checked become 7.
                const int bits = info.get(target).toInt();
                const int bit = 1 << row.member;
                info.set(target, value.toBool() ? (bits | bit) : (bits & ~bit));
            } else {
                info.set(target, value);
            }
        }
    } catch (const std::exception &e) {
        failure = errorText(e);
    }
    const PropertyInfo &shape = row.kind == PropertyRow::Kind::SetMember ? memberShape() : row.info;
    const QString refused = tr("O valor \"%1\" não é válido para %2!.")
                                .arg(propertyValueText(shape, value), row.path());
    if (failure.isEmpty() && row.info.kind == PropertyKind::Reference) {
        // A reference setter takes only its own kind of component and drops any other, which
        // would silently clear the link: put every link back and say why.
        bool taken = true;
        // Stops at the first target whose read-back differs from the value requested.
        for (qsizetype i = 0; i < row.targets.size() && taken; ++i)
            taken = samePropertyValue(shape, value, readTarget(row, *row.targets.at(i)));
        if (!taken) {
            // Puts back each target's earlier link, skipping targets without a setter.
            for (qsizetype i = 0; i < row.targets.size(); ++i)
                if (row.infos.at(i)->set)
                    row.infos.at(i)->set(*row.targets.at(i), before.at(i));
            failure = refused;
        }
    }
    bool changed = false;
    // changed becomes true as soon as any target reads differently than before.
    for (qsizetype i = 0; i < row.targets.size() && !changed; ++i)
        changed = !samePropertyValue(shape, before.at(i), readTarget(row, *row.targets.at(i)));
    refresh();
    // Refreshes before reporting, so the grid shows the values actually held. A failure is still
    // reported when some targets changed, and propertyChanged fires for those.
    if (!failure.isEmpty())
        report(failure);
    else if (!changed && !before.isEmpty() && !samePropertyValue(shape, before.first(), value))
        report(refused); // the setter ignored the value (a zoom of 500 %)
    if (changed)
        emit propertyChanged(row.path());
    return changed;
}

bool PropertyInspectorModel::change(PropertyRow &row,
                                    const std::function<void(Persistent &)> &change)
{
    // Runs change on each target, or on the object an object row holds there. Targets whose object
    // is null are skipped, and done counts the calls that returned.
    QString failure;
    int done = 0;
    try {
        for (qsizetype i = 0; i < row.targets.size(); ++i) {
            Persistent &target = *row.targets.at(i);
            Persistent *object = row.isObject() ? row.infos.at(i)->object(target) : &target;
            if (object) {
                change(*object);
                ++done;
            }
        }
    } catch (const std::exception &e) {
        failure = errorText(e);
    }
    refresh();
    if (!failure.isEmpty())
        report(failure);
    // Emits when at least one call finished, even if a later one threw.
    if (done > 0)
        emit propertyChanged(row.path());
    return done > 0;
}

QList<Component *> PropertyInspectorModel::referenceCandidates(const PropertyRow &row) const
{
    // The callback supplies the candidates when set. Otherwise they are all components of the
    // first target's owner, or none when the first target is not a Component with an owner.
    if (onReferenceCandidates)
        return onReferenceCandidates(row.info, row.targets);
    const auto *first = dynamic_cast<const Component *>(row.targets.value(0));
    return first && first->owner() ? first->owner()->components() : QList<Component *>();
}

std::optional<QStringList> PropertyInspectorModel::valueList(const PropertyRow &row) const
{
    // Only Property rows get a value list, and only through the callback; nullopt makes the
    // delegate use a plain line edit.
    if (onValueList && row.kind == PropertyRow::Kind::Property)
        return onValueList(row.info, row.targets);
    return std::nullopt;
}

QModelIndex PropertyInspectorModel::index(int row, int column, const QModelIndex &parent) const
{
    // Row numbers are indexes into the parent's children vector, which is why positions must match
    // it.
    const PropertyRow *p = parent.isValid() ? rowAt(parent) : &m_root;
    if (!p || row < 0 || row >= int(p->children.size()) || column < 0 || column > 1)
        return {};
    return createIndex(row, column, p->children[std::size_t(row)].get());
}

QModelIndex PropertyInspectorModel::parent(const QModelIndex &child) const
{
    const PropertyRow *row = rowAt(child);
    // Top-level rows report the invalid parent; deeper rows use their parent's stored position, in
    // column 0.
    if (!row || !row->parent || row->parent == &m_root)
        return {};
    return createIndex(row->parent->position, 0, row->parent);
}

int PropertyInspectorModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children, as tree views expect.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const PropertyRow *p = parent.isValid() ? rowAt(parent) : &m_root;
    return p ? int(p->children.size()) : 0;
}

int PropertyInspectorModel::columnCount(const QModelIndex &) const
{
    return 2;
}

QVariant PropertyInspectorModel::data(const QModelIndex &index, int role) const
{
    const PropertyRow *row = rowAt(index);
    if (!row)
        return {};
    const bool heading = row->kind == PropertyRow::Kind::Category;
    const bool valueColumn = index.column() == 1;
    const bool boolean =
        row->kind == PropertyRow::Kind::SetMember
        || (row->kind == PropertyRow::Kind::Property && row->info.kind == PropertyKind::Boolean);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // Headings, and the name column, show the row name in column 0 only; a heading's value
        // column stays blank.
        if (heading || !valueColumn)
            return index.column() == 0 ? row->name : QVariant();
        return row->text;
    case Qt::EditRole:
        // Editing starts from the raw value, not the display text; a mixed row gives an invalid
        // variant.
        return valueColumn ? row->value : QVariant(row->name);
    case Qt::ToolTipRole:
        return valueColumn && !heading ? QVariant(row->text) : QVariant();
    case Qt::AccessibleDescriptionRole:
        return valueColumn && !heading ? QVariant(row->name) : QVariant();
    case Qt::CheckStateRole:
        // Booleans and set members show a check box, which is partially checked when the targets
        // disagree.
        if (valueColumn && boolean)
            return row->mixed ? Qt::PartiallyChecked
                              : (row->value.toBool() ? Qt::Checked : Qt::Unchecked);
        return {};
    case Qt::FontRole:
        // Headings are drawn bold, in highlight colours read from the application palette on each
        // call.
        if (heading) {
            QFont bold = QGuiApplication::font();
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        if (heading)
            return QGuiApplication::palette().brush(QPalette::HighlightedText);
        return {};
    case Qt::BackgroundRole:
        if (heading)
            return QGuiApplication::palette().brush(QPalette::Highlight);
        return {};
    default:
        return {};
    }
}

bool PropertyInspectorModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    PropertyRow *row = rowAt(index);
    if (!row || index.column() != 1)
        return false;
    // A check state commits as a Boolean where only Qt::Checked is true, so a partial state clears
    // the value.
    if (role == Qt::CheckStateRole)
        return assign(*row, value.toInt() == Qt::Checked);
    if (role == Qt::EditRole)
        return assign(*row, value);
    return false;
}

Qt::ItemFlags PropertyInspectorModel::flags(const QModelIndex &index) const
{
    const PropertyRow *row = rowAt(index);
    if (!row)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() != 1 || row->kind == PropertyRow::Kind::Category)
        return f;
    // Name and object rows are always writable, objects through their dialogs; other rows need a
    // setter on the first target's property.
    const bool writable = row->kind == PropertyRow::Kind::Name || row->isObject()
                          || (!row->infos.isEmpty() && bool(row->infos.first()->set));
    if (!writable)
        return f;
    // Booleans and set members get check boxes instead of editors. A Set row is edited through its
    // members, so it is not editable itself.
    if (row->kind == PropertyRow::Kind::SetMember || row->info.kind == PropertyKind::Boolean)
        return f | Qt::ItemIsUserCheckable;
    if (row->info.kind != PropertyKind::Set)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant PropertyInspectorModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Column 0 holds property names and column 1 their values.
    return section == 0 ? tr("Propriedade") : tr("Valor");
}

} // namespace vq
