/*
 * Fixture source: low() returns the red component of Qt::red through QColor.
 */
#include "low/Low.h"

#include <QColor>

int low()
{
    return QColor(Qt::red).red();
}
