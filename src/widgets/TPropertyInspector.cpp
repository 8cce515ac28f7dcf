/*
 * Drives a tree view over a PropertyInspectorModel, with a PropertyEditorDelegate for in-place
 * editors and a Dialogs table of callbacks for values edited in dialogs. setObjects records the
 * expanded rows and the current row as text keys, lets the model rebuild, and afterReset walks the
 * new tree to restore them by key. edit and keyPressEvent steer editing to the value column, while
 * runDialog, reached from the delegate's onDialog or from Enter, opens the fitting dialog and
 * writes the result back through the model's change or assign. A VortiqError raised on the way is
 * handed to the model's onError.
 */
#include "widgets/TPropertyInspector.h"

#include "kernel/Colors.h"
#include "kernel/Font.h"
#include "kernel/Picture.h"
#include "kernel/StringList.h"
#include "kernel/VortiqError.h"
#include "widgets/LinesEditDialog.h"
#include "widgets/PropertyEditorDelegate.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QKeyEvent>

namespace vq {

namespace {

QString rowKey(const PropertyRow &row)
{
    // The '#' keeps a category apart from a property of the same name: category "Font" keys as
    // "#Font", while the property's key is its path.
    return row.kind == PropertyRow::Kind::Category ? u'#' + row.name : row.path();
}

QFont dialogFont(const Font &font)
{
    QFont f(font.name());
    // A stored size of zero or less opens the dialog at 1 point instead of a size QFont would not
    // take.
    f.setPointSize(std::max(1, font.size()));
    f.setBold(font.style() & fsBold);
    f.setItalic(font.style() & fsItalic);
    f.setUnderline(font.style() & fsUnderline);
    f.setStrikeOut(font.style() & fsStrikeOut);
    return f;
}

// Name, size and style come from the dialog; the colour and character set stay.
void applyDialogFont(Font &font, const QFont &chosen)
{
    font.setName(chosen.family());
    // A font the dialog reports in pixels has no point size (-1), and then the stored size is
    // kept.
    if (chosen.pointSize() > 0)
        font.setSize(chosen.pointSize());
    // The style is rebuilt from these four flags alone, so any other style bits the font held are
    // cleared.
    font.setStyle((chosen.bold() ? fsBold : 0) | (chosen.italic() ? fsItalic : 0)
                  | (chosen.underline() ? fsUnderline : 0)
                  | (chosen.strikeOut() ? fsStrikeOut : 0));
}

QByteArray readPictureFile(const QString &path)
{
    QFile file(path);
    // Thrown to runDialog, which passes the message to the model's onError.
    if (!file.open(QIODevice::ReadOnly))
        throw VortiqError(
            QCoreApplication::translate("vq::TPropertyInspector", "Não foi possível ler %1!.")
                .arg(path));
    return file.readAll();
}

} // namespace

TPropertyInspector::TPropertyInspector(QWidget *parent)
    : QTreeView(parent), m_delegate(new PropertyEditorDelegate(m_model, this))
{
    setObjectName(QStringLiteral("PropInsp"));
    setAccessibleName(tr("Grade de propriedades"));
    setModel(&m_model);
    setItemDelegate(m_delegate);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // CurrentChanged makes moving onto a value start its editor; edit() below keeps that from
    // happening on names.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    header()->setStretchLastSection(true);
    setColumnWidth(0, 92);
    setIndentation(10);

    // Each default dialog is parented on the inspector; callers can replace any of them through
    // dialogs().
    m_dialogs.editLines = [this](const QString &title, const QStringList &lines) {
        return LinesEditDialog::edit(this, title, lines);
    };
    m_dialogs.chooseFont = [this](const QFont &initial) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, initial, this);
        return ok ? std::optional<QFont>(f) : std::nullopt;
    };
    m_dialogs.chooseColor = [this](const QColor &initial) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, this);
        // QColorDialog returns an invalid colour when cancelled, which becomes no value.
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    };
    m_dialogs.choosePictureFile = [this]() -> std::optional<QString> {
        const QString path = QFileDialog::getOpenFileName(
            this, QString(), QString(),
            tr("Figuras (*.bmp *.jpg *.jpeg *.png *.gif *.ico *.emf *.wmf);;Todos (*)"));
        // A cancelled file dialog returns an empty path, which becomes no value.
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    };
    // The delegate's dialog button and Enter on the row both end in the same runDialog.
    m_delegate->onDialog = [this](PropertyRow &row) { runDialog(row); };
}

TPropertyInspector::~TPropertyInspector() = default;

QStringList TPropertyInspector::expandedPaths() const
{
    QStringList paths;
    // Held in std::function so the lambda can call itself for each child.
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int i = 0; i < m_model.rowCount(parent); ++i) {
            const QModelIndex child = m_model.index(i, 0, parent);
            // Only rows that have children and are open are recorded, and closed branches are not
            // entered, so an open row under a closed one is not kept.
            if (m_model.rowCount(child) > 0 && isExpanded(child)) {
                paths << rowKey(*m_model.rowAt(child));
                walk(child);
            }
        }
    };
    walk(QModelIndex());
    return paths;
}

void TPropertyInspector::setObjects(const QList<Persistent *> &objects)
{
    // With no objects shown before, the empty list tells afterReset to open every category; an
    // empty list also results when the user closed every row, and categories then open again.
    const QStringList expanded = m_model.objects().isEmpty() ? QStringList() : expandedPaths();
    // The current row is kept as a key taken before the reset, since model indexes do not survive
    // a reset.
    const PropertyRow *current = m_model.rowAt(currentIndex());
    const QString currentKey = current ? rowKey(*current) : QString();
    m_model.setObjects(objects);
    afterReset(expanded, currentKey);
}

void TPropertyInspector::removeObject(Persistent *object)
{
    // An object not shown causes no reset at all.
    if (!m_model.objects().contains(object))
        return;
    QList<Persistent *> rest = m_model.objects();
    // removeAll drops every occurrence, so an object listed twice goes entirely.
    rest.removeAll(object);
    setObjects(rest);
}

void TPropertyInspector::afterReset(const QStringList &expanded, const QString &current)
{
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int i = 0; i < m_model.rowCount(parent); ++i) {
            const QModelIndex child = m_model.index(i, 0, parent);
            const PropertyRow *row = m_model.rowAt(child);
            if (row->kind == PropertyRow::Kind::Category) {
                // A category's name spans both columns, as it has no value.
                setFirstColumnSpanned(i, parent, true);
                // Categories open unless the user closed them.
                setExpanded(child, expanded.isEmpty() || expanded.contains(rowKey(*row)));
            } else if (m_model.rowCount(child) > 0) {
                // Rows with children that are not categories, such as nested objects, reopen only
                // if they were open before.
                setExpanded(child, expanded.contains(rowKey(*row)));
            }
            // Only rows reached by the walk can become current again, so a current row inside a
            // closed branch is not restored.
            if (!current.isEmpty() && rowKey(*row) == current)
                selectionModel()->setCurrentIndex(
                    child, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            if (isExpanded(child))
                walk(child);
        }
    };
    walk(QModelIndex());
}

bool TPropertyInspector::editProperty(const QString &path)
{
    PropertyRow *row = m_model.findRow(path);
    if (!row)
        return false;
    // Opens every ancestor, nearest first, so the value row is visible before scrolling to it.
    for (const PropertyRow *p = row->parent; p; p = p->parent)
        if (const QModelIndex i = m_model.indexOf(p); i.isValid())
            expand(i);
    const QModelIndex value = m_model.indexOf(row, 1);
    scrollTo(value);
    // Focus moving onto a value triggers CurrentChanged, which is one of the edit triggers.
    setCurrentIndex(value); // opens the editor when the value is editable
    // When moving did not start an editor, for example because the value was already current,
    // editing is tried directly; false when the value cannot be edited.
    return state() == QAbstractItemView::EditingState
           || edit(value, QAbstractItemView::EditKeyPressed, nullptr);
}

bool TPropertyInspector::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Keys and double clicks on a name edit its value; moving onto a name edits nothing.
    if (index.isValid() && index.column() == 0) {
        // Clicking or moving onto a name only selects the row.
        if (trigger == QAbstractItemView::CurrentChanged)
            return false;
        if (trigger == QAbstractItemView::EditKeyPressed
            || trigger == QAbstractItemView::DoubleClicked)
            return QTreeView::edit(index.siblingAtColumn(1), trigger, event);
    }
    return QTreeView::edit(index, trigger, event);
}

void TPropertyInspector::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    // Only while no editor is open, so Enter inside an editor commits it as usual.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && current.isValid()
        && state() != QAbstractItemView::EditingState) {
        const QModelIndex value = current.siblingAtColumn(1);
        PropertyRow *row = m_model.rowAt(value);
        if (row && row->isObject() && PropertyEditorDelegate::hasDialog(*row)) {
            // Enter on such a row runs the same dialog as the delegate's "..." button.
            runDialog(*row); // a font, picture or list has nothing to type
            return;
        }
        if (row && (m_model.flags(value) & Qt::ItemIsUserCheckable)) {
            // Enter toggles a check box: a true value is set Unchecked, a false one Checked.
            m_model.setData(value, row->value.toBool() ? Qt::Unchecked : Qt::Checked,
                            Qt::CheckStateRole);
            return;
        }
        // A row with children whose value cannot be edited, such as a category, opens or closes on
        // Enter.
        if (row && m_model.rowCount(current.siblingAtColumn(0)) > 0
            && !(m_model.flags(value) & Qt::ItemIsEditable)) {
            setExpanded(current.siblingAtColumn(0), !isExpanded(current.siblingAtColumn(0)));
            return;
        }
        // When no editor starts, the key falls through to the tree view's own handling.
        if (QTreeView::edit(value, QAbstractItemView::EditKeyPressed, event))
            return;
    }
    QTreeView::keyPressEvent(event);
}

void TPropertyInspector::runDialog(PropertyRow &row)
{
    // A row with no target objects has nothing to edit.
    if (row.targets.isEmpty())
        return;
    try {
        if (row.isObject()) {
            // The first target's object decides which dialog opens and supplies the initial font
            // or lines.
            Persistent *first = row.infos.first()->object(*row.targets.first());
            if (auto *font = dynamic_cast<Font *>(first)) {
                if (!m_dialogs.chooseFont)
                    return;
                if (const auto chosen = m_dialogs.chooseFont(dialogFont(*font)))
                    m_model.change(row, [&](Persistent &o) {
                        applyDialogFont(dynamic_cast<Font &>(o), *chosen);
                    });
            } else if (dynamic_cast<Picture *>(first)) {
                if (!m_dialogs.choosePictureFile)
                    return;
                if (const auto path = m_dialogs.choosePictureFile()) {
                    // The file is read before anything changes, so a failed read throws with every
                    // target untouched.
                    const QByteArray bytes = readPictureFile(*path);
                    m_model.change(row, [&](Persistent &o) {
                        dynamic_cast<Picture &>(o).loadFromData(bytes);
                    });
                }
            } else if (auto *list = dynamic_cast<StringList *>(first)) {
                if (!m_dialogs.editLines)
                    return;
                // The dialog's title is the row's path, such as "Items".
                if (const auto lines = m_dialogs.editLines(row.path(), list->lines()))
                    m_model.change(row, [&](Persistent &o) {
                        dynamic_cast<StringList &>(o).setLines(*lines);
                    });
            }
        } else if (row.info.kind == PropertyKind::String) {
            if (!m_dialogs.editLines)
                return;
            // Mixed values across objects start the editor empty; otherwise the text is split at
            // each '\n' and rejoined the same way.
            const QStringList lines = row.mixed ? QStringList() : row.value.toString().split(u'\n');
            if (const auto edited = m_dialogs.editLines(row.path(), lines))
                m_model.assign(row, edited->join(u'\n'));
        } else if (row.info.kind == PropertyKind::Color) {
            if (!m_dialogs.chooseColor)
                return;
            // Mixed colours start the dialog at white; otherwise the stored integer is converted
            // with toQColor, and the choice goes back through fromQColor.
            const QColor initial = row.mixed ? QColor(Qt::white) : toQColor(row.value.toInt());
            if (const auto chosen = m_dialogs.chooseColor(initial))
                m_model.assign(row, fromQColor(*chosen));
        }
    } catch (const VortiqError &error) {
        // Without an onError handler the error is dropped and the row keeps its value.
        if (m_model.onError)
            m_model.onError(error.message());
    }
}

} // namespace vq
