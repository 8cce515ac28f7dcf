/*
 * The static table of every frame command, in the order the frame lists them. Each entry gives an
 * action name, a caption, a shortcut and the CommandRules function that enables it. It may also
 * give an alignment tag, a separate menu caption and a checkable flag. Handlers elsewhere look
 * commands up by name through find(), and DesignerCommands walks all() to attach one handler to
 * each command whose tag is 0 or more.
 */
#include "shell/CommandSpec.h"

#include "shell/CommandRules.h"

namespace vq {

const QList<CommandSpec> &CommandSpec::all()
{
    using namespace rules;
    using namespace Qt::StringLiterals;
    using K = QKeySequence;
    // The list is built once, on the first call, and lives until the program exits. Pointers
    // returned by find() into it therefore stay valid.
    static const QList<CommandSpec> commands = {
        // Document commands
        {u"actNew"_s, u"&Novo..."_s, K(Qt::CTRL | Qt::Key_N), always},
        {u"actOpen"_s, u"&Abrir..."_s, K(Qt::CTRL | Qt::Key_O), always},
        {u"actSave"_s, u"&Salvar"_s, K(Qt::CTRL | Qt::Key_S), save},
        {u"actSaveAs"_s, u"Salvar &como..."_s, K(), documentActive},
        {u"actSaveSaveAll"_s, u"Sal&var Todos"_s, K(), saveOrSaveAs},
        {u"actClose"_s, u"&Fechar"_s, K(), documentActive},
        {u"actCloseAll"_s, u"Fechar &Todos"_s, K(), anyDocument},
        {u"Sair1"_s, u"Sai&r"_s, K(Qt::ALT | Qt::Key_F4), always},
        // Designer commands
        {u"actCut"_s, u"&Recortar"_s, K(Qt::CTRL | Qt::Key_X), cut},
        {u"actCopy"_s, u"&Copiar"_s, K(Qt::CTRL | Qt::Key_C), copy},
        {u"actPaste"_s, u"Co&lar"_s, K(Qt::CTRL | Qt::Key_V), paste},
        {u"actDelete"_s, u"&Deletar"_s, K(Qt::Key_Delete), documentActive},
        {u"actSelectAll"_s, u"&Selecionar Todos"_s, K(Qt::CTRL | Qt::Key_A), documentActive},
        {u"actLock"_s, u"&Bloquear"_s, K(), documentActive},
        {u"actUnlock"_s, u"&Desbloquear"_s, K(), documentActive},
        {u"actUnlockAll"_s, u"Bloquear &Todos"_s, K(), documentActive, -1, u"Desbloquear &Todos"_s},
        {u"actEnabled"_s, u"&Ativado"_s, K(), elementEnabled, -1, {}, true},
        {u"actEnableAll"_s, u"Ativar &Todos"_s, K(), documentActive},
        {u"actAlignToGrid"_s, u"Alinhar &grade"_s, K(), documentActive},
        {u"actBringToFront"_s, u"&Trazer para frente"_s, K(), documentActive},
        {u"actSendToBack"_s, u"&Enviar para traz"_s, K(), documentActive},
        {u"actALLeft"_s, u"Alinha margens esquerdas"_s, K(), documentActive, 0},
        {u"actALRight"_s, u"Alinha margens direitas"_s, K(), documentActive, 1},
        {u"actALTop"_s, u"Alinhar topo"_s, K(), documentActive, 2},
        {u"actALBottom"_s, u"Alinhar rodapés"_s, K(), documentActive, 3},
        {u"actALHSpace"_s, u"Espaço igualmente na horizontal"_s, K(), documentActive, 4},
        {u"actALVSpace"_s, u"Espaço igualmente na vertical"_s, K(), documentActive, 5},
        {u"actALHCenter"_s, u"Alinha os centros horizontais"_s, K(), documentActive, 6},
        {u"actALVCenter"_s, u"Alinha os centros verticais"_s, K(), documentActive, 7},
        {u"actALHCenterWindow"_s, u"Centraliza horizontalmente na janela."_s, K(), documentActive,
         8},
        {u"actALVCenterWindow"_s, u"Centraliza verticalmente na janela"_s, K(), documentActive, 9},
        {u"actChangeData"_s, u"&Alterar dados..."_s, K(Qt::CTRL | Qt::Key_F10), documentActive},
        {u"actRepProps"_s, u"&Propriedades"_s, K(Qt::Key_F12), documentActive},
        {u"acSQL"_s, u"Contrutor &SQL"_s, K(), documentActive, -1, u"Construtor &SQL"_s},
        {u"ProtegerRelatorio1"_s, u"Proteger Relatório"_s, K(Qt::CTRL | Qt::Key_F8), always},
        // Zoom, preview and printing, property window
        {u"actZoom100"_s, u"&Zoom to 100 %"_s, K(), documentActive},
        {u"actPreview"_s, u"&Visualizar"_s, K(Qt::Key_F9), documentActive},
        {u"actPrint"_s, u"&Imprimir"_s, K(Qt::CTRL | Qt::Key_P), documentActive},
        {u"actPropsView"_s, u"&Propriedades"_s, K(Qt::Key_F11), propertiesWindow, -1, {}, true},
        // Window commands
        {u"WindowCascade1"_s, u"&Cascata"_s, K(), anyDocument},
        {u"WindowTileHorizontal1"_s, u"Forma &Horizontal"_s, K(), anyDocument},
        {u"WindowTileVertical1"_s, u"Forma &Vertical"_s, K(), anyDocument},
        {u"WindowArrange1"_s, u"&Organizar"_s, K(), anyDocument},
        {u"WindowMinimizeAll1"_s, u"&Minimizar Todos"_s, K(), anyDocument},
        // Help
        {u"AjudadoVortiq1"_s, u"Ajuda do Vortiq"_s, K(), always},
        {u"SobreVortiq1"_s, u"Sobre Vortiq"_s, K(), always},
    };
    return commands;
}

// This is a linear search over about fifty entries. It returns the first entry with an exactly
// equal name, or nullptr when none matches.
const CommandSpec *CommandSpec::find(const QString &name)
{
    for (const CommandSpec &c : all())
        if (c.name == name)
            return &c;
    return nullptr;
}

} // namespace vq
