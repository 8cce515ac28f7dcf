/*
 * Gives names to elements on the surface. A unique name comes from the onGetUniqueName hook when
 * it returns text. Otherwise the class name loses a leading T or t and gets the smallest number
 * from 1 that the root's findComponent does not find. A rename is checked as an identifier, then
 * against the onValidateName veto, then against names already in the root.
 */
#include "designer/DsgNaming.h"

#include "designer/EDesigner.h"
#include "designer/TDesigner.h"
#include "designer/TDsgEngine.h"
#include "kernel/Control.h"

namespace vq {

QString DsgNaming::uniqueName(const QString &className) const
{
    TDesigner &designer = m_engine.designer();
    if (designer.onGetUniqueName) {
        QString supplied;
        designer.onGetUniqueName(&designer, className, supplied);
        if (!supplied.isEmpty())
            return supplied;
    }
    // Example: "TButton" gives "Button1", then "Button2" once Button1 exists. A one-letter "T" is
    // kept whole and gives "T1".
    const bool prefixed =
        className.size() >= 2 && (className.at(0) == u'T' || className.at(0) == u't');
    const QString stem = prefixed ? className.mid(1) : className;
    const Control *root = m_engine.root();
    for (int number = 1;; ++number) {
        QString name = stem + QString::number(number);
        if (!root->findComponent(name))
            return name;
    }
}

void DsgNaming::checkElementRename(Component *element, const QString &newName) const
{
    auto *control = dynamic_cast<Control *>(element);
    // Non-controls, unselectable elements and empty names pass without any check.
    if (!control || !m_engine.isSelectable(control) || newName.isEmpty())
        return;
    TDesigner &designer = m_engine.designer();
    bool valid = Component::isValidIdentifier(newName);
    // The hook gets the default verdict and may overturn it either way.
    if (designer.onValidateName)
        designer.onValidateName(&designer, newName, valid);
    if (!valid)
        throw EDesigner::invalidName(newName);
    // The element itself may change the letter case of its own name.
    const Component *other = m_engine.root()->findComponent(newName);
    // Finding the element itself is accepted, so a rename that only changes letter case passes.
    if (other && other != element)
        throw EDesigner::duplicateName(newName);
}

} // namespace vq
