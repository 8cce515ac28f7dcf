/*
 * A SpeedBar holding one exclusive button per palette entry. The button index equals the entry
 * index because the buttons are added in entries() order. The checked button is the palette's only
 * state: the pointer at index 0 means no insertion. The document asks paletteClass() which element
 * class to insert, then calls resetPalette() to go back to the pointer.
 */
#include "shell/ComponentPalette.h"

#include "shell/FrameIcons.h"

#include <QToolButton>

namespace vq {

const QList<ComponentPalette::Entry> &ComponentPalette::entries()
{
    using namespace Qt::StringLiterals;
    static const QList<Entry> list = {
        {u"SpeedItem1"_s, {}, {}},
        {u"SpeedItem2"_s, u"Banda-Base"_s, u"TVQBand"_s},
        {u"SpeedItem5"_s, u"Grupo"_s, u"TVQGroup"_s},
        {u"SpeedItem6"_s, u"Texto"_s, u"TVQLabel"_s},
        {u"SpeedItem4"_s, u"Campo Texto"_s, u"TVQDBText"_s},
        {u"SpeedItem3"_s, u"Expressão"_s, u"TVQExpr"_s},
        {u"SpeedItem9"_s, u"Dados do Sistema"_s, u"TVQSysData"_s},
        {u"SpeedItem7"_s, u"Campo Memo"_s, u"TVQMemo"_s},
        {u"SpeedItem10"_s, u"Expressão Memo"_s, u"TVQExprMemo"_s},
        {u"SpeedItem8"_s, u"Figura"_s, u"TVQShape"_s},
        {u"SpeedItem11"_s, u"Código de Barra"_s, u"TVQZuzeBarcode"_s},
        {u"SpeedItem12"_s, u"Campo Imagem"_s, u"TVQDBImage"_s},
        {u"SpeedItem13"_s, u"Imagem"_s, u"TVQImage"_s},
        {u"SpeedItem14"_s, u"Gráfico"_s, u"TVQChart"_s},
    };
    return list;
}

ComponentPalette::ComponentPalette(QWidget *parent) : SpeedBar(QSize(27, 27), 3, parent)
{
    setObjectName(QStringLiteral("SpeedBar1"));
    // Buttons are appended in list order, so the pointer comes first and button(0) below is the
    // pointer.
    for (const Entry &e : entries())
        addButton(e.buttonName, e.caption, FrameIcons::paletteGlyph(e.className));
    // The pointer has no caption; its hint stays empty, its name does not.
    button(0)->setAccessibleName(tr("Ponteiro"));
    resetPalette();
}

void ComponentPalette::resetPalette()
{
    setCheckedIndex(0);
}

// A checked index of 0 (the pointer) or one outside the list, such as -1 when no button is down,
// leaves className as the caller passed it.
void ComponentPalette::paletteClass(QString &className) const
{
    const int index = checkedIndex();
    if (index > 0 && index < entries().size())
        className = entries().at(index).className;
}

} // namespace vq
