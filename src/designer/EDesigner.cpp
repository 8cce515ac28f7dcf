/*
 * Builds each designer refusal as an EDesigner that carries a fixed message for the user. The
 * name, panel name or index is put in with arg where the function takes one. Callers throw the
 * returned value, as DsgNaming does for invalid and duplicate names.
 */
#include "designer/EDesigner.h"

namespace vq {

EDesigner EDesigner::notActive()
{
    return EDesigner(QStringLiteral("Desenho deve esta ativo"));
}

EDesigner EDesigner::rootMissing()
{
    return EDesigner(QStringLiteral("Controle de desenho não especificado."));
}

EDesigner EDesigner::rootHasParent()
{
    return EDesigner(QStringLiteral("O controle parent deve ser nil"));
}

EDesigner EDesigner::panelMissing()
{
    return EDesigner(QStringLiteral("Painel não especificado"));
}

EDesigner EDesigner::panelInUse(const QString &panelName)
{
    return EDesigner(
        QStringLiteral("Painel \"%1\" está sendo usado por outro desenho.").arg(panelName));
}

EDesigner EDesigner::notSelectable(const QString &name)
{
    return EDesigner(QStringLiteral("Componente \"%1\" não pode ser selecionado.").arg(name));
}

EDesigner EDesigner::notVisual(const QString &name)
{
    return EDesigner(QStringLiteral("Componente \"%1\" não é visual.").arg(name));
}

EDesigner EDesigner::invalidName(const QString &name)
{
    // The name is enclosed in doubled single quotes in the message.
    return EDesigner(QStringLiteral("''%1'' não é um nome de componete válido").arg(name));
}

EDesigner EDesigner::duplicateName(const QString &name)
{
    return EDesigner(QStringLiteral("Um componente nomeado %1 já existe").arg(name));
}

EDesigner EDesigner::lockedOne(const QString &name)
{
    // The embedded \r\n splits the message over two lines.
    return EDesigner(
        QStringLiteral("Componente \"%1\" ou filho não pode \r\nser deletado, porque está travado.")
            .arg(name));
}

EDesigner EDesigner::lockedSeveral()
{
    return EDesigner(QStringLiteral("Alguns componentes estão travados. Não pode ser deletado"));
}

// Returns a plain VortiqError, not an EDesigner, so a handler that catches only EDesigner will not
// see it.
VortiqError listIndexError(int index)
{
    return VortiqError(QStringLiteral("Lista de índices fora de faixa (%1)").arg(index));
}

} // namespace vq
