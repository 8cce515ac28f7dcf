#pragma once

#include "kernel/PropertyInfo.h"

#include <QMap>
#include <QString>

namespace vq {

// The handler names assigned to an element's events (OnPrint, BeforePrint...). Elements made
// on the design surface have none; files written elsewhere may name some, and they are kept
// so that they are written back.
class EventHandlers
{
public:
    QString handler(const QString &event) const { return m_handlers.value(event); }
    void setHandler(const QString &event, const QString &name)
    {
        if (name.isEmpty())
            m_handlers.remove(event);
        else
            m_handlers.insert(event, name);
    }

private:
    QMap<QString, QString> m_handlers;
};

// A published event of a class C that has `EventHandlers &eventHandlers()` and its const twin.
template <class C>
PropertyInfo publishedEvent(const QString &name)
{
    PropertyInfo p;
    p.name = name;
    p.kind = PropertyKind::Event;
    p.get = [name](const Persistent &o) {
        return QVariant(static_cast<const C &>(o).eventHandlers().handler(name));
    };
    p.set = [name](Persistent &o, const QVariant &v) {
        static_cast<C &>(o).eventHandlers().setHandler(name, v.toString());
    };
    return p;
}

} // namespace vq
