#include "document/DesignerEditing.h"

#include "designer/TDesigner.h"
#include "document/DocumentHints.h"
#include "document/DocumentKeys.h"
#include "engine/TVQChart.h"
#include "engine/TVQDBChart.h"

namespace vq {

namespace {

// The element the user sees at a component: a chart element's inner chart fills it and is
// what a click selects, but the chart element is what its editors, keys and hint are about.
Component *shownElement(Component *component)
{
    if (auto *inner = dynamic_cast<TVQDBChart *>(component))
        if (auto *chart = dynamic_cast<TVQChart *>(inner->parentControl()))
            return chart;
    return component;
}

Component *singleSelected(TDesigner &designer)
{
    TDesignerSelectedComponents &selection = designer.selection();
    return selection.count() == 1 ? shownElement(selection.items(0)) : nullptr;
}

} // namespace

void installElementEditing(TDesigner &designer, const std::function<EditorContext()> &context)
{
    designer.onDblClick = [context](TDesigner *sender) {
        if (Component *element = singleSelected(*sender))
            editOnDoubleClick(*element, context());
    };
    designer.onKeyDown = [context](TDesigner *sender, int &key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Delete)
            return;
        Component *element = singleSelected(*sender);
        if (element && clearOnDelete(*element, context()))
            key = 0;
    };
    designer.onKeyPress = [context](TDesigner *sender, QChar &key) {
        if (Component *element = singleSelected(*sender))
            keyPressed(*element, key, context());
    };
    designer.onComponentHint = [](TDesigner *, Component *component, QString &hint) {
        if (component)
            hint = elementHint(*shownElement(component), hint);
    };
}

} // namespace vq
