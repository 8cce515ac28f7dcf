#pragma once

#include "kernel/VortiqError.h"

namespace vq::stream {

// The errors streams raise, with the messages the user sees.
namespace errors {
VortiqError readError();                             // "Erro de leitura de fluxo"
VortiqError writeError();                            // "Erro de gravação de fluxo"
VortiqError invalidFormat();                         // "Formato de fluxo inválido"
VortiqError classNotFound(const QString &className); // "Classe %s não encontrada"
VortiqError propertyNotFound();                      // "Propriedade não existe"
VortiqError invalidPropertyValue();                  // "Valor de propriedade inválido"
VortiqError readingProperty(const QString &component, const QString &property,
                            const QString &message); // "Erro lendo %s.%s: %s"
VortiqError cannotOpen(const QString &fileName);     // "Não é possível abrir o arquivo %s"
VortiqError cannotCreate(const QString &fileName);   // "Não é possível criar o arquivo %s"
VortiqError nameTooLong(const QString &name);        // a short string over 255 bytes
} // namespace errors

} // namespace vq::stream
