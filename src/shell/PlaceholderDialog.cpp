/*
 * Keeps the class name it is given, uses it for the object name and takes the caption as the
 * title. execute() never shows the dialog.
 */
#include "shell/PlaceholderDialog.h"

namespace vq {

PlaceholderDialog::PlaceholderDialog(const QString &className, const QString &caption,
                                     QWidget *parent)
    : QDialog(parent), m_className(className)
{
    // The object name drops the first character of the class name: "TdlgFields" becomes
    // "dlgFields".
    setObjectName(className.mid(1));
    setWindowTitle(caption);
}

bool PlaceholderDialog::execute()
{
    return false;
}

} // namespace vq
