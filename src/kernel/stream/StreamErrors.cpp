/*
 * Builds the VortiqError values that stream code throws. Each carries a fixed Portuguese message,
 * some with a class, component, property or file name filled in.
 */
#include "kernel/stream/StreamErrors.h"

namespace vq::stream::errors {

VortiqError readError()
{
    return VortiqError(QStringLiteral("Erro de leitura de fluxo"));
}

VortiqError writeError()
{
    return VortiqError(QStringLiteral("Erro de gravação de fluxo"));
}

VortiqError invalidFormat()
{
    return VortiqError(QStringLiteral("Formato de fluxo inválido"));
}

VortiqError classNotFound(const QString &className)
{
    return VortiqError(QStringLiteral("Classe %1 não encontrada").arg(className));
}

VortiqError propertyNotFound()
{
    return VortiqError(QStringLiteral("Propriedade não existe"));
}

VortiqError invalidPropertyValue()
{
    return VortiqError(QStringLiteral("Valor de propriedade inválido"));
}

VortiqError readingProperty(const QString &component, const QString &property,
                            const QString &message)
{
    // Arguments fill the placeholders in order: Report, Font and a message give "Erro lendo
    // Report.Font: message".
    return VortiqError(QStringLiteral("Erro lendo %1.%2: %3").arg(component, property, message));
}

VortiqError cannotOpen(const QString &fileName)
{
    return VortiqError(QStringLiteral("Não é possível abrir o arquivo %1").arg(fileName));
}

VortiqError cannotCreate(const QString &fileName)
{
    return VortiqError(QStringLiteral("Não é possível criar o arquivo %1").arg(fileName));
}

VortiqError nameTooLong(const QString &name)
{
    // Only the first 40 characters are shown, and "..." is added even when the name is shorter.
    return VortiqError(
        QStringLiteral("O nome \"%1\" é longo demais para o fluxo (mais de 255 caracteres)")
            .arg(name.left(40) + QStringLiteral("...")));
}

} // namespace vq::stream::errors
