#pragma once

#include <QString>

namespace vq {

class Component;
class TDsgEngine;

// Names of the elements on the surface: unique names for new and pasted elements, and the
// check that a rename is acceptable.
class DsgNaming
{
public:
    explicit DsgNaming(TDsgEngine &engine) : m_engine(engine) {}

    QString uniqueName(const QString &className) const;
    // Throws EDesigner for an invalid identifier, a name vetoed by onValidateName or a name
    // another component of the root already has (letter case ignored).
    void checkElementRename(Component *element, const QString &newName) const;

private:
    TDsgEngine &m_engine;
};

} // namespace vq
