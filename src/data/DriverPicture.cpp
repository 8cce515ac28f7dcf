/*
 * Chooses one of three small pictures for a database driver type and paints it in code onto a
 * transparent 16 by 12 pixmap. The cylinder shapes share the drum helper.
 */
#include "data/DriverPicture.h"

#include <QPainter>
#include <QStringList>

namespace vq {

namespace {

const QColor kInk(40, 40, 40);
const QColor kYellow(235, 190, 60);
const QColor kPaper(250, 250, 245);
const QColor kBlue(30, 80, 170);

// Draws the body without its top and bottom 1.5 pixels, then the bottom ellipse. The pen-less
// strip hides the body's bottom edge inside that ellipse so only the arc shows. The top ellipse,
// drawn last with the yellow brush still set, covers the body's top edge.
void drum(QPainter &p, QRectF r)
{
    p.setBrush(kYellow);
    p.drawRect(QRectF(r.left(), r.top() + 1.5, r.width(), r.height() - 3));
    p.drawEllipse(QRectF(r.left(), r.bottom() - 3, r.width(), 3));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(r.left() + 0.5, r.bottom() - 2, r.width() - 1, 1));
    p.setPen(QPen(kInk, 1));
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), 3));
}

} // namespace

DriverPicture driverPicture(const QString &driverType)
{
    static const QStringList servers = {QStringLiteral("ORACLE"),  QStringLiteral("INTRBASE"),
                                        QStringLiteral("SYBASE"),  QStringLiteral("INFORMIX"),
                                        QStringLiteral("DB2"),     QStringLiteral("MSSQL"),
                                        QStringLiteral("MSACCESS")};
    // For example "mssql" matches MSSQL; an empty or unknown type falls through to Linked.
    if (servers.contains(driverType, Qt::CaseInsensitive))
        return DriverPicture::Database;
    if (driverType.compare(QLatin1String("STANDARD"), Qt::CaseInsensitive) == 0)
        return DriverPicture::LocalTable;
    return DriverPicture::Linked;
}

QPixmap driverPixmap(DriverPicture picture)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Coordinates ending in .5 put the one-pixel antialiased lines on pixel centres, so they stay
    // sharp.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1));
    switch (picture) {
    case DriverPicture::Database:
        drum(p, QRectF(3.5, 0.5, 9, 11));
        break;
    case DriverPicture::LocalTable:
        p.setBrush(kPaper);
        p.drawRect(QRectF(1.5, 1.5, 13, 9));
        p.fillRect(QRectF(2, 2, 12, 2.5), kBlue);
        for (qreal x : {6.0, 10.0})
            p.drawLine(QPointF(x, 1.5), QPointF(x, 10.5));
        p.drawLine(QPointF(1.5, 7.5), QPointF(14.5, 7.5));
        break;
    case DriverPicture::Linked:
        drum(p, QRectF(1.5, 2.5, 7, 9));
        p.setPen(QPen(kBlue, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(9, 1, 4, 4));
        p.drawEllipse(QRectF(11.5, 4.5, 4, 4));
        break;
    }
    return pixmap;
}

} // namespace vq
