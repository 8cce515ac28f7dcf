/*
 * Runs a command, turns any exception it throws into an error message box, and reports whether the
 * command completed.
 */
#include "widgets/RunGuarded.h"

#include "kernel/VortiqError.h"
#include "widgets/Messages.h"

#include <exception>

namespace vq {

bool runGuarded(Messages &messages, const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const VortiqError &e) {
        messages.error(e.message());
    } catch (const std::exception &e) {
        // The std::exception text is read in the local 8-bit encoding.
        messages.error(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        messages.error(QStringLiteral("Erro inesperado!."));
    }
    return false;
}

} // namespace vq
