/*
 * Fixture source whose high() calls low() from another folder and uses QWidget.
 */
#include "low/Low.h"

#include <QWidget>

int high()
{
    return low() + QWidget().width();
}
