#pragma once

#include <QPixmap>
#include <QString>

namespace vq {

// The picture the alias box shows beside an alias, chosen by its driver type.
enum class DriverPicture {
    Database = 0,   // a database drum: the big server drivers
    LocalTable = 1, // a table grid: "STANDARD", the local-table driver
    Linked = 2,     // a small drum with a link: every other driver
};

// Driver types are compared without regard to letter case.
DriverPicture driverPicture(const QString &driverType);
// 16 by 12 pixels, drawn in code.
QPixmap driverPixmap(DriverPicture picture);

} // namespace vq
