#pragma once

#include "kernel/Component.h"
#include "kernel/stream/ObjectRecord.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <vector>

namespace vq::stream {

// Builds components from object records through the reflection and the class registry.
// Components it creates are owned by the root it reads for; each record nested in another
// is handed to that component with setParentComponent. While reading, every component read
// carries the Loading state; references are resolved by name once everything is read
// ("Owner", in any letter case, is the root; "Name" a component read in this stream or owned
// by the root; "Owner.Name" a component owned by another one), then loaded() is called on
// every component read, in reading order.
//
// Errors throw VortiqError: "Classe %s não encontrada" for an unregistered class, "Erro
// lendo %s.%s: %s" for a property that does not exist or takes no such value. Unless
// finish() completed, the destructor frees every component the reader created, so a failed
// read leaves the root's owned components as they were (properties already applied to the
// root itself stay applied).
class ComponentReader
{
public:
    // Gives a free name for a component whose stream name is taken in the root (clipboard
    // pastes); without it a clash is an error.
    using RenameFunction = std::function<QString(Component &component, const QString &name)>;

    explicit ComponentReader(Component &root) : m_root(root) {}
    ~ComponentReader();
    ComponentReader(const ComponentReader &) = delete;
    ComponentReader &operator=(const ComponentReader &) = delete;

    void setRenameFunction(RenameFunction rename) { m_rename = std::move(rename); }

    // Applies the record's properties to the root and creates its children. The root takes
    // the record's name only when it has none.
    void readRoot(const ObjectRecord &record);
    // Creates the record's component (and its children) owned by the root, nested in
    // `parent` (may be null).
    Component *readComponent(const ObjectRecord &record, Component *parent);
    // Resolves the references and calls loaded(); afterwards the components are the
    // caller's (owned by the root).
    void finish();

    // Every component created so far, in reading order.
    QList<Component *> createdComponents() const;

private:
    struct Fixup
    {
        QPointer<Component> component;
        Persistent *object;
        const PropertyInfo *property;
        QString path;
        QString name;
    };

    void readInto(Component &component, const ObjectRecord &record);
    void applyProperty(Component &component, const PropertyEntry &entry);
    void applyValue(Component &component, Persistent &object, const PropertyInfo &property,
                    const PropertyEntry &entry);
    void assignName(Component &component, const QString &name);
    Component *resolve(const QString &name) const;
    void rollback();

    Component &m_root;
    RenameFunction m_rename;
    std::vector<QPointer<Component>> m_created;
    std::vector<QPointer<Component>> m_read;
    QHash<QString, QPointer<Component>> m_streamNames; // lower-case stream name
    std::vector<Fixup> m_fixups;
    bool m_finished = false;
};

} // namespace vq::stream
