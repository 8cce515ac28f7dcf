#pragma once

#include "engine/ReportEnums.h"

#include <QSizeF>

namespace vq {

// Width and length of a paper size in portrait, in tenths of a millimetre. Default (the
// printer's own) is taken as A4, as no printer is asked here; Custom has no fixed size and
// yields an empty size.
QSizeF paperSizeTenths(PaperSize paper);

} // namespace vq
