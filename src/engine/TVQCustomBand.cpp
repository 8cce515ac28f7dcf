/*
 * Base behaviour for report bands. A new band accepts controls, is white and is 40 pixels high.
 * Any change of parent, kind, loaded state or pixel bounds asks the owning report to restack its
 * bands. A child band is found by scanning the report's band list for an rbChild whose band above
 * is this one, and setHasChild creates or deletes that band. On the design surface a band draws a
 * dotted outline and its kind's caption.
 */
#include "engine/TVQCustomBand.h"

#include "engine/CommonProperties.h"
#include "engine/TVQBand.h"
#include "engine/TVQReport.h"
#include "engine/TextLayout.h"

#include <QPainter>

namespace vq {

namespace {
constexpr int kNewBandHeight = 40;
}

TVQCustomBand::TVQCustomBand(Component *owner) : TVQElement(owner, TVQSize::Kind::Band)
{
    setAcceptsControls(true);
    setColor(colors::clWhite);
    setBounds(0, 0, 10, kNewBandHeight);
}

const ClassInfo &TVQCustomBand::staticClassInfo()
{
    using B = TVQCustomBand;
    static const ClassInfo info(
        QStringLiteral("TVQCustomBand"), &TVQElement::staticClassInfo(), {},
        {publishedObject(QStringLiteral("Frame"), &TVQElement::frame),
         publishedEvent<TVQElement>(QStringLiteral("AfterPrint")),
         published(QStringLiteral("AlignToBottom"), PropertyKind::Boolean, &B::alignToBottom,
                   &B::setAlignToBottom),
         publishedEvent<TVQElement>(QStringLiteral("BeforePrint")),
         colorProperty(colors::clBtnFace), enabledProperty(), fontProperty(),
         published(QStringLiteral("ForceNewColumn"), PropertyKind::Boolean, &B::forceNewColumn,
                   &B::setForceNewColumn),
         published(QStringLiteral("ForceNewPage"), PropertyKind::Boolean, &B::forceNewPage,
                   &B::setForceNewPage),
         published(QStringLiteral("HasChild"), PropertyKind::Boolean, &B::hasChild, &B::setHasChild)
             .notStored(),
         published(QStringLiteral("LinkBand"), PropertyKind::Reference, &B::linkBand,
                   &B::setLinkBand),
         parentFontProperty(), publishedObject(QStringLiteral("Size"), &TVQElement::size)});
    return info;
}

TVQCustomBand *TVQCustomBand::childBand() const
{
    const TVQReport *r = report();
    if (!r)
        return nullptr;
    // The first matching band in the report's list wins.
    for (TVQCustomBand *band : r->bandList())
        if (band->bandType() == BandType::rbChild && r->bandAbove(band) == this)
            return band;
    return nullptr;
}

void TVQCustomBand::setHasChild(bool value)
{
    TVQReport *r = report();
    TVQCustomBand *child = childBand();
    // Does nothing without a report or when the wished state already holds. For example, passing
    // true while a child already exists leaves things as they are.
    if (!r || value == (child != nullptr))
        return;
    if (!value) {
        delete child;
        return;
    }
    // The new band is owned by the report, named by the report for the TVQBand class and set to
    // rbChild before it is placed. The restack that its setParentControl triggers therefore
    // already sees it as a child band.
    auto *band = createOwned<TVQBand>(r);
    band->setName(r->uniqueComponentName(TVQBand::staticClassInfo().className()));
    band->setBandType(BandType::rbChild);
    // Just below this band's top, so that this band is the one stacked above it.
    band->setBounds(left(), top() + 1, width(), kNewBandHeight);
    band->setParentControl(r);
}

void TVQCustomBand::setParentControl(Control *parent)
{
    // Climbs past every band ancestor to the first parent that is not a band, so a band dropped on
    // a band lands on that band's report. A null parent passes through unchanged.
    while (auto *band = dynamic_cast<TVQCustomBand *>(parent))
        parent = band->parentControl();
    TVQElement::setParentControl(parent);
    // Restacks after reparenting so the report's order takes this band's new place into account.
    restackReport();
}

void TVQCustomBand::loaded()
{
    TVQElement::loaded();
    // Restacks once the base has finished loading the band's stored values.
    restackReport();
}

void TVQCustomBand::setBandTypeValue(BandType value)
{
    if (value == m_bandType)
        return;
    m_bandType = value;
    // A new kind can change where the band falls in the report order, so the report restacks
    // before the band is redrawn.
    restackReport();
    invalidate();
}

void TVQCustomBand::pixelBoundsChanged()
{
    restackReport();
}

void TVQCustomBand::restackReport()
{
    // Without a report, for example before the band has a parent, nothing is restacked.
    if (TVQReport *r = report())
        r->restackBands();
}

QString TVQCustomBand::kindCaption(BandType kind)
{
    switch (kind) {
    case BandType::rbTitle:
        return QStringLiteral("Título");
    case BandType::rbPageHeader:
        return QStringLiteral("Cabeçalho de página");
    case BandType::rbDetail:
        return QStringLiteral("Detalhe");
    case BandType::rbPageFooter:
        return QStringLiteral("Rodapé de página");
    case BandType::rbSummary:
        return QStringLiteral("Sumário");
    case BandType::rbGroupHeader:
        return QStringLiteral("Cabeçalho de grupo");
    case BandType::rbGroupFooter:
        return QStringLiteral("Rodapé de grupo");
    case BandType::rbSubDetail:
        return QStringLiteral("Subdetalhe");
    case BandType::rbColumnHeader:
        return QStringLiteral("Cabeçalho de coluna");
    case BandType::rbOverlay:
        return QStringLiteral("Sobreposição");
    case BandType::rbChild:
        return QStringLiteral("Filha");
    }
    // Reached only for a value outside the enum, giving an empty caption.
    return {};
}

void TVQCustomBand::paintContent(QPainter &painter) const
{
    // Nothing is drawn outside design mode or when the client rectangle is empty.
    if (!isDesigning() || !clientRect().isValid())
        return;
    // The surface marks each band's extent and kind; printed pages show neither.
    painter.save();
    painter.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // Shrinking the rectangle by one pixel keeps the one-pixel pen inside it.
    painter.drawRect(clientRect().adjusted(0, 0, -1, -1));
    // Without text measurement only the outline is drawn. restore() is called here so that save
    // and restore stay paired.
    if (!canMeasureText()) {
        painter.restore();
        return;
    }
    QFont f = paintFont();
    // The caption is 10 pixels scaled by the zoom, never below 1. At zoom 0.04, qRound(0.4) gives
    // 0, which is raised to 1.
    f.setPixelSize(std::max(1, qRound(10 * zoomScale())));
    painter.setFont(f);
    painter.setPen(Qt::gray);
    // The caption sits at the bottom left, inset 2 pixels from each side.
    painter.drawText(clientRect().adjusted(2, 0, -2, -1), Qt::AlignLeft | Qt::AlignBottom,
                     kindCaption(m_bandType));
    painter.restore();
}

} // namespace vq
