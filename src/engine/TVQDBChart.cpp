#include "engine/TVQDBChart.h"

#include "engine/CommonProperties.h"
#include "engine/TextLayout.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

namespace vq {

TVQDBChart::TVQDBChart(Component *owner) : Control(owner)
{
    setTakesOwnerNotifications(false); // its one reference is a ComponentLink, as elements'
    setColor(colors::clWhite);
    setBounds(0, 0, 350, 200);
    for (Persistent *part : std::initializer_list<Persistent *>{
             &m_backImage, &m_backWall, &m_bottomWall, &m_foot, &m_gradient, &m_leftWall,
             &m_title, &m_bottomAxis, &m_depthAxis, &m_frame, &m_leftAxis, &m_legend,
             &m_rightAxis, &m_topAxis, &m_view3DOptions})
        part->setOnChange([this] { invalidate(); });
}

TVQDBChart::~TVQDBChart() = default;

const ClassInfo &TVQDBChart::staticClassInfo()
{
    using C = TVQDBChart;
    const auto boolean = [](const char *name, bool (C::*get)() const, void (C::*set)(bool)) {
        return published(QString::fromLatin1(name), PropertyKind::Boolean, get, set);
    };
    const auto integer = [](const char *name, int (C::*get)() const, void (C::*set)(int)) {
        return published(QString::fromLatin1(name), PropertyKind::Integer, get, set);
    };
    static const ClassInfo info(
        QStringLiteral("TVQDBChart"), &Control::staticClassInfo(),
        createOwned<TVQDBChart>,
        {boolean("ShowGlassCursor", &C::showGlassCursor, &C::setShowGlassCursor)
             .withDefault(true),
         publishedObject(QStringLiteral("BackImage"), &C::backImage),
         boolean("BackImageInside", &C::backImageInside, &C::setBackImageInside)
             .withDefault(false),
         published(QStringLiteral("BackImageMode"), PropertyKind::Enumeration, &C::backImageMode,
                   &C::setBackImageMode)
             .withEnum(backImageModeEnum())
             .withDefault(int(BackImageMode::pbmStretch)),
         publishedObject(QStringLiteral("BackWall"), &C::backWall),
         publishedObject(QStringLiteral("BottomWall"), &C::bottomWall),
         publishedObject(QStringLiteral("Foot"), &C::foot),
         publishedObject(QStringLiteral("Gradient"), &C::gradient),
         publishedObject(QStringLiteral("LeftWall"), &C::leftWall),
         integer("MarginBottom", &C::marginBottom, &C::setMarginBottom).withDefault(4),
         integer("MarginLeft", &C::marginLeft, &C::setMarginLeft).withDefault(3),
         integer("MarginRight", &C::marginRight, &C::setMarginRight).withDefault(3),
         integer("MarginTop", &C::marginTop, &C::setMarginTop).withDefault(4),
         publishedObject(QStringLiteral("Title"), &C::title),
         boolean("AxisVisible", &C::axisVisible, &C::setAxisVisible).withDefault(true),
         published(QStringLiteral("BackColor"), PropertyKind::Color, &C::backColor,
                   &C::setBackColor),
         publishedObject(QStringLiteral("BottomAxis"), &C::bottomAxis),
         integer("Chart3DPercent", &C::chart3DPercent, &C::setChart3DPercent).withDefault(15),
         boolean("ClipPoints", &C::clipPoints, &C::setClipPoints).withDefault(true),
         publishedObject(QStringLiteral("DepthAxis"), &C::depthAxis),
         publishedObject(QStringLiteral("Frame"), &C::frame),
         publishedObject(QStringLiteral("LeftAxis"), &C::leftAxis),
         publishedObject(QStringLiteral("Legend"), &C::legend),
         integer("MaxPointsPerPage", &C::maxPointsPerPage, &C::setMaxPointsPerPage)
             .withDefault(0),
         integer("Page", &C::page, &C::setPage).withDefault(1),
         publishedObject(QStringLiteral("RightAxis"), &C::rightAxis),
         boolean("ScaleLastPage", &C::scaleLastPage, &C::setScaleLastPage).withDefault(true),
         publishedObject(QStringLiteral("TopAxis"), &C::topAxis),
         boolean("View3D", &C::view3D, &C::setView3D).withDefault(true),
         publishedObject(QStringLiteral("View3DOptions"), &C::view3DOptions),
         boolean("View3DWalls", &C::view3DWalls, &C::setView3DWalls).withDefault(true),
         published(QStringLiteral("BevelInner"), PropertyKind::Enumeration, &C::bevelInner,
                   &C::setBevelInner)
             .withEnum(bevelKindEnum())
             .withDefault(int(BevelKind::bvNone)),
         integer("BevelWidth", &C::bevelWidth, &C::setBevelWidth).withDefault(1),
         published(QStringLiteral("BevelOuter"), PropertyKind::Enumeration, &C::bevelOuter,
                   &C::setBevelOuter)
             .withEnum(bevelKindEnum())
             .withDefault(int(BevelKind::bvNone)),
         integer("BorderWidth", &C::borderWidth, &C::setBorderWidth).withDefault(0),
         published(QStringLiteral("BorderStyle"), PropertyKind::Enumeration, &C::borderStyle,
                   &C::setBorderStyle)
             .withEnum(chartBorderStyleEnum())
             .withDefault(int(ChartBorderStyle::bsNone)),
         colorProperty(colors::clWhite),
         published(QStringLiteral("DragCursor"), PropertyKind::Cursor, &C::dragCursor,
                   &C::setDragCursor)
             .withDefault(-12),
         published(QStringLiteral("DragMode"), PropertyKind::Enumeration, &C::dragMode,
                   &C::setDragMode)
             .withEnum(dragModeEnum())
             .withDefault(int(DragMode::dmManual)),
         published(QStringLiteral("ParentColor"), PropertyKind::Boolean, &Control::parentColor,
                   &Control::setParentColor)
             .withDefault(false),
         boolean("ParentShowHint", &C::parentShowHint, &C::setParentShowHint).withDefault(true),
         published(QStringLiteral("PopupMenu"), PropertyKind::Reference, &C::popupMenu,
                   &C::setPopupMenu),
         boolean("ShowHint", &C::showHint, &C::setShowHint).storedOnlyWhen([](const Persistent &o) {
             return !static_cast<const C &>(o).parentShowHint();
         })});
    return info;
}

void TVQDBChart::setShowHint(bool value)
{
    m_showHint = value;
    m_parentShowHint = false;
}

void TVQDBChart::paint(QPainter &painter) const
{
    const QRect r = clientRect();
    if (!r.isValid())
        return;
    // Qt Charts items live in a graphics scene, which needs a widget application.
    if (!QCoreApplication::instance() || !QCoreApplication::instance()->inherits("QApplication")) {
        paintFallback(painter);
        return;
    }
    QGraphicsScene scene;
    auto *chart = new QChart; // the scene frees it
    scene.addItem(chart);
    chart->setTitle(m_title.isVisible() ? m_title.constText()->lines().join(u'\n') : QString());
    chart->legend()->setVisible(m_legend.isVisible());
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundBrush(toQColor(color()));
    chart->setBackgroundPen(m_frame.style() == PenStyle::psClear ? QPen(Qt::NoPen)
                                                                : m_frame.toQPen());
    chart->setPlotAreaBackgroundVisible(m_backWall.isVisible());
    chart->setPlotAreaBackgroundBrush(toQColor(m_backWall.color()));
    chart->setMargins(QMargins(r.width() * m_marginLeft / 100, r.height() * m_marginTop / 100,
                               r.width() * m_marginRight / 100,
                               r.height() * m_marginBottom / 100));
    chart->setGeometry(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5)); // keeps the whole frame inside
    // A chart that was never shown lays itself out from posted events only.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    scene.setSceneRect(QRectF(r));
    scene.render(&painter, QRectF(r), QRectF(r));
}

void TVQDBChart::paintFallback(QPainter &painter) const
{
    const QRect r = clientRect();
    painter.fillRect(r, toQColor(color()));
    if (m_frame.style() != PenStyle::psClear) {
        painter.save();
        painter.setPen(m_frame.toQPen());
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.restore();
    }
    if (m_title.isVisible() && canMeasureText()) {
        painter.save();
        painter.setPen(Qt::black);
        painter.drawText(r, Qt::AlignHCenter | Qt::AlignTop,
                         m_title.constText()->lines().join(u'\n'));
        painter.restore();
    }
}

} // namespace vq
