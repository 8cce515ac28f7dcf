/*
 * The UTF-8 copy is made once, so what() returns a lasting pointer.
 */
#include "kernel/VortiqError.h"

namespace vq {

VortiqError::VortiqError(QString message)
    : m_message(std::move(message)), m_utf8(m_message.toStdString())
{
}

} // namespace vq
