/*
 * Builds, fills and commits the editors of the grid's value column. createEditor picks an input by
 * property kind through createInput and wraps it, with an optional dialog button, in a
 * PropertyCellEditor. setEditorData copies the row's value or text into an untouched input.
 * setModelData sends touched values to the model's assign(), parsing identifier texts and
 * reporting those it cannot read. Only user actions mark a cell touched, so a cell the user did
 * not change writes nothing, and a mixed value across several objects stays as it is.
 */
#include "widgets/PropertyEditorDelegate.h"

#include "kernel/Colors.h"
#include "kernel/Component.h"
#include "kernel/Font.h"
#include "kernel/IdentifierLists.h"
#include "kernel/Picture.h"
#include "kernel/StringList.h"
#include "widgets/PropertyCellEditor.h"
#include "widgets/PropertyInspectorModel.h"
#include "widgets/PropertyValueText.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

#include <limits>

namespace vq {

namespace {

// The object the row's property holds on the first target, or null for non-object rows and rows
// without targets. With several targets only the first is looked at.
Persistent *nestedObject(const PropertyRow &row)
{
    if (!row.isObject() || row.targets.isEmpty())
        return nullptr;
    return row.infos.first()->object(*row.targets.first());
}

QComboBox *makeList(const QStringList &items, bool editable)
{
    auto *box = new QComboBox;
    box->setEditable(editable);
    box->addItems(items);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

} // namespace

PropertyEditorDelegate::PropertyEditorDelegate(PropertyInspectorModel &model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

// An object row gets a dialog only when the first target holds a font, picture or string list. A
// plain row gets one only for strings and colours, and other row kinds get none.
bool PropertyEditorDelegate::hasDialog(const PropertyRow &row)
{
    if (row.kind != PropertyRow::Kind::Property)
        return false;
    if (row.isObject()) {
        Persistent *o = nestedObject(row);
        return dynamic_cast<Font *>(o) || dynamic_cast<Picture *>(o)
               || dynamic_cast<StringList *>(o);
    }
    return row.info.kind == PropertyKind::String || row.info.kind == PropertyKind::Color;
}

QWidget *PropertyEditorDelegate::createInput(const PropertyRow &row) const
{
    // A Name row is always a plain line edit, whatever its info holds.
    if (row.kind == PropertyRow::Kind::Name)
        return new QLineEdit;
    switch (row.info.kind) {
    case PropertyKind::Integer: {
        auto *spin = new QSpinBox;
        // Full int range, because a spin box otherwise keeps to its default 0 to 99 and would
        // clamp larger values when filled.
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return spin;
    }
    case PropertyKind::Float: {
        auto *spin = new QDoubleSpinBox;
        // Bounded to plus or minus 1e12 with four decimals; a value outside that is clamped when
        // the editor is filled.
        spin->setRange(-1e12, 1e12);
        spin->setDecimals(4);
        return spin;
    }
    case PropertyKind::String:
        // A value list from the model gives an editable list, so the user can still type a value
        // that is not in it.
        if (auto names = m_model.valueList(row))
            return makeList(*names, true);
        return new QLineEdit;
    case PropertyKind::Enumeration:
        // A missing enumInfo gives an empty list. No item can then be current, so setModelData
        // assigns nothing.
        return makeList(row.info.enumInfo ? row.info.enumInfo->identifiers : QStringList(), false);
    case PropertyKind::Color:
        return makeList(colorIdentifiers(), true);
    case PropertyKind::Charset:
        return makeList(charsetIdentifiers(), true);
    case PropertyKind::Cursor:
        return makeList(cursorIdentifiers(), true);
    case PropertyKind::Reference: {
        // Item 0 is an empty entry holding a null Component pointer, so choosing it clears the
        // link. Candidates follow, each with its display text and its pointer as item data.
        auto *box = makeList({QString()}, false);
        box->setItemData(0, QVariant::fromValue<Component *>(nullptr));
        for (Component *c : m_model.referenceCandidates(row)) {
            const QVariant value = QVariant::fromValue(c);
            box->addItem(propertyValueText(row.info, value), value);
        }
        return box;
    }
    default:
        // Other kinds get no input here; object rows never come here, and createEditor may still
        // give them a dialog button.
        return nullptr;
    }
}

QWidget *PropertyEditorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                              const QModelIndex &index) const
{
    PropertyRow *row = m_model.rowAt(index);
    // Only editable cells in the value column get an editor. A row with neither an input nor a
    // dialog gets none, and the view then edits nothing.
    if (!row || index.column() != 1 || !(m_model.flags(index) & Qt::ItemIsEditable))
        return nullptr;
    // Object rows are edited only through their dialog, so they get no input.
    QWidget *input = row->isObject() ? nullptr : createInput(*row);
    const bool dialog = hasDialog(*row);
    if (!input && !dialog)
        return nullptr;
    const QString dialogName = dialog ? tr("Editar %1").arg(row->name) : QString();
    auto *editor = new PropertyCellEditor(input, dialogName, parent);
    if (input)
        input->setAccessibleName(row->name);
    if (auto *line = qobject_cast<QLineEdit *>(input)) {
        // textEdited fires only for typing, not for setText, so filling the line does not mark the
        // cell touched.
        connect(line, &QLineEdit::textEdited, editor, &PropertyCellEditor::touch);
        // A text of several lines is edited whole in the lines editor.
        line->setReadOnly(row->kind == PropertyRow::Kind::Property
                          && row->value.toString().contains(u'\n'));
    } else if (auto *spin = qobject_cast<QSpinBox *>(input)) {
        // setEditorData fills it with signals blocked: every change seen here is the user's.
        connect(spin, &QSpinBox::valueChanged, editor, &PropertyCellEditor::touch);
    } else if (auto *real = qobject_cast<QDoubleSpinBox *>(input)) {
        // valueChanged also fires on setValue, which is why setEditorData blocks signals while it
        // fills the spin boxes.
        connect(real, &QDoubleSpinBox::valueChanged, editor, &PropertyCellEditor::touch);
    } else if (auto *box = qobject_cast<QComboBox *>(input)) {
        // activated fires only when the user picks an item, not when setEditorData sets the index.
        connect(box, &QComboBox::activated, editor, &PropertyCellEditor::touch);
        if (box->isEditable())
            connect(box->lineEdit(), &QLineEdit::textEdited, editor, &PropertyCellEditor::touch);
        else
            // Picking an item is the whole edit.
            connect(box, &QComboBox::activated, this, [this, editor] {
                // commitData and closeEditor are signals of this object, and emitting them from a
                // const method needs const cast away.
                auto *self = const_cast<PropertyEditorDelegate *>(this);
                emit self->commitData(editor);
                emit self->closeEditor(editor, QAbstractItemDelegate::NoHint);
            });
    }
    // A persistent index follows the row through model changes, whereas the plain index may be
    // stale by the time the timer fires.
    const QPersistentModelIndex persistent(index);
    connect(editor, &PropertyCellEditor::dialogRequested, this, [this, editor, persistent] {
        auto *self = const_cast<PropertyEditorDelegate *>(this);
        // Closes the editor first, so the dialog opens with no editor left in the cell.
        emit self->closeEditor(editor, QAbstractItemDelegate::NoHint);
        // The dialog runs once the editor is gone, outside the button's own click.
        QTimer::singleShot(0, self, [self, persistent] {
            // The row is looked up again at that point; if it is gone or no onDialog is set,
            // nothing runs.
            if (PropertyRow *r = self->m_model.rowAt(persistent); r && self->onDialog)
                self->onDialog(*r);
        });
    });
    return editor;
}

void PropertyEditorDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const PropertyRow *row = m_model.rowAt(index);
    auto *cell = qobject_cast<PropertyCellEditor *>(editor);
    if (!row || !cell || !cell->input())
        return;
    // The view calls this again when the model reports changes, for example after refresh(); a
    // touched cell keeps what the user entered.
    if (cell->isTouched())
        return; // keep what the user typed when the grid re-reads underneath
    QWidget *input = cell->input();
    if (auto *line = qobject_cast<QLineEdit *>(input)) {
        // A mixed row starts empty so it shows no single value; the empty text is written only if
        // the user then types.
        line->setText(row->mixed ? QString() : row->value.toString());
        line->selectAll();
    } else if (auto *spin = qobject_cast<QSpinBox *>(input)) {
        // Blocked so that filling the box does not fire valueChanged and mark the cell touched.
        const QSignalBlocker quiet(spin);
        spin->setValue(row->value.toInt());
        spin->selectAll();
    } else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(input)) {
        const QSignalBlocker quiet(dspin);
        dspin->setValue(row->value.toDouble());
        dspin->selectAll();
    } else if (auto *box = qobject_cast<QComboBox *>(input)) {
        if (row->info.kind == PropertyKind::Reference) {
            // References are matched by displayed text, falling back to the empty item 0 when the
            // name is not listed; a mixed row shows no selection.
            box->setCurrentIndex(row->mixed ? -1 : std::max(0, box->findText(row->text)));
        } else if (box->isEditable()) {
            // Clearing the index first leaves no item selected, so the edit text is exactly the
            // row's text.
            box->setCurrentIndex(-1);
            box->setEditText(row->mixed ? QString() : row->text);
            box->lineEdit()->selectAll();
        } else {
            // findText returns -1 for a text that is not an item, which leaves nothing selected.
            box->setCurrentIndex(row->mixed ? -1 : box->findText(row->text));
        }
    }
}

// Reports through the model's onError with the row's path; with no callback set, the rejected text
// is dropped without a message.
void PropertyEditorDelegate::invalid(const PropertyRow &row, const QString &text) const
{
    if (m_model.onError)
        m_model.onError(tr("\"%1\" não é um valor válido para %2!.").arg(text, row.path()));
}

void PropertyEditorDelegate::setModelData(QWidget *editor, QAbstractItemModel *,
                                          const QModelIndex &index) const
{
    PropertyRow *row = m_model.rowAt(index);
    auto *cell = qobject_cast<PropertyCellEditor *>(editor);
    // An untouched cell writes nothing, so leaving a mixed row, or a row that was only viewed,
    // never overwrites the objects' values.
    if (!row || !cell || !cell->input() || !cell->isTouched())
        return;
    QWidget *input = cell->input();
    if (auto *line = qobject_cast<QLineEdit *>(input)) {
        m_model.assign(*row, line->text());
    } else if (auto *spin = qobject_cast<QSpinBox *>(input)) {
        // interpretText takes in a number that was typed but not yet confirmed, which value()
        // would otherwise miss.
        spin->interpretText();
        m_model.assign(*row, spin->value());
    } else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(input)) {
        dspin->interpretText();
        m_model.assign(*row, dspin->value());
    } else if (auto *box = qobject_cast<QComboBox *>(input)) {
        const QString text = box->currentText();
        std::optional<int> number;
        switch (row->info.kind) {
        case PropertyKind::Reference:
            // Reference and enumeration lists commit only when an item is current: the reference
            // commits the pointer in the item's data, the enumeration its index, which is the
            // identifier's position in the list.
            if (box->currentIndex() >= 0)
                m_model.assign(*row, box->currentData());
            return;
        case PropertyKind::Enumeration:
            if (box->currentIndex() >= 0)
                m_model.assign(*row, box->currentIndex());
            return;
        case PropertyKind::Color:
            // Colour, charset and cursor texts go through their parse functions; text they reject
            // is reported and not assigned.
            number = parseColorText(text);
            break;
        case PropertyKind::Charset:
            number = parseCharsetText(text);
            break;
        case PropertyKind::Cursor:
            number = parseCursorText(text);
            break;
        default:
            // Other lists, such as strings offered a value list, assign the typed text unchanged.
            m_model.assign(*row, text);
            return;
        }
        if (number)
            m_model.assign(*row, *number);
        else
            invalid(*row, text);
    }
}

void PropertyEditorDelegate::updateEditorGeometry(QWidget *editor,
                                                  const QStyleOptionViewItem &option,
                                                  const QModelIndex &) const
{
    // The editor takes exactly the cell's rectangle; the button shares that space with the input.
    editor->setGeometry(option.rect);
}

} // namespace vq
