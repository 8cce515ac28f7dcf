#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace vq {

class Messages;

// The user guide shipped beside the program: an HTML file read by any browser.
inline constexpr char16_t kHelpFileName[] = u"Vortiq.html";

// "Ajuda do Vortiq": opens the user guide in programDir with the desktop's opener, or says it
// is missing. Whether the opener managed is not reported, as a help viewer's failure is its own.
void showHelp(const QString &programDir, Messages &messages,
              const std::function<bool(const QUrl &)> &open);

} // namespace vq
