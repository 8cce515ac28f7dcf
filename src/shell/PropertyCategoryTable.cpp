/*
 * Fills the property window's category registry from a fixed table of rules, adding them one by
 * one in table order.
 */
#include "shell/PropertyCategoryTable.h"

#include "widgets/PropertyCategories.h"

namespace vq {

void registerPropertyCategories(PropertyCategories &categories)
{
    using namespace Qt::StringLiterals;
    const QString control = u"TControl"_s;
    // Each rule gives a category name, a class name (TControl, another class, or empty), a list of
    // property names and a list of type names. Rules with an empty class list only type names,
    // except ReadOnly, which is a bare property name. A category can take several rules, as Layout
    // does four times.
    const QList<PropertyCategoryRule> rules = {
        {u"Drag, Drop and Docking"_s,
         control,
         {u"Drag*"_s, u"DockSite"_s, u"UseDockManager"_s},
         {}},
        {u"Help and Hints"_s,
         control,
         {u"Help*"_s, u"Hint"_s, u"ShowHint"_s, u"ParentShowHint"_s},
         {}},
        {u"Layout"_s, {}, {}, {u"TAlign"_s, u"TAnchors"_s, u"TSizeConstraints"_s}},
        {u"Layout"_s,
         control,
         {u"AutoSize"_s, u"Left"_s, u"Top"_s, u"Width"_s, u"Height"_s, u"TabOrder"_s, u"TabStop"_s},
         {}},
        {u"Layout"_s, u"TScrollingWinControl"_s, {u"AutoScroll"_s}, {}},
        {u"Layout"_s, u"TForm"_s, {u"Scaled"_s}, {}},
        {u"Linkage"_s, {}, {}, {u"TComponent"_s}},
        {u"Locale"_s, {}, {}, {u"TBiDiMode"_s, u"TImeMode"_s, u"TImeName"_s}},
        {u"Locale"_s, control, {u"ParentBiDiMode"_s}, {}},
        {u"Input"_s, control, {u"Enabled"_s}, {}},
        {u"Input"_s, {}, {u"ReadOnly"_s}, {}},
        {u"Input"_s, u"TForm"_s, {u"KeyPreview"_s}, {}},
        {u"Visual"_s, control, {u"Visible"_s}, {}},
        {u"Visual"_s,
         {},
         {},
         {u"TBorderStyle"_s, u"TBevelEdges"_s, u"TBevelCut"_s, u"TBevelKind"_s, u"TBevelWidth"_s,
          u"TBorderWidth"_s, u"TFont"_s, u"TColor"_s, u"TCursor"_s}},
        {u"Visual"_s, control, {u"ParentFont"_s, u"ParentColor"_s}, {}},
    };
    for (const PropertyCategoryRule &rule : rules)
        categories.add(rule);
}

} // namespace vq
