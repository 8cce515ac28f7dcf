/*
 * Supplies the preview's page list with one row per page and draws each page's picture only when
 * the view asks for its decoration, keeping recent pictures in a bounded cache. The row count
 * follows the document only when told: pagesAppended adds the new rows at the end, and
 * pagesReplaced resets the model and drops every kept picture. PreviewThumbnails shows the model
 * as a single non-wrapping column and turns clicks and activations into pageChosen, while
 * setCurrentPage moves the selection the other way.
 */
#include "widgets/PreviewThumbnails.h"

#include "engine/page/PagePainter.h"
#include "widgets/PreviewDocument.h"

#include <QPainter>

namespace vq {

namespace {

// QCache counts each inserted picture at cost 1, so at most this many are kept and the least
// recently used ones are dropped first.
constexpr int kKeptPictures = 64;

} // namespace

PreviewThumbnailModel::PreviewThumbnailModel(const PreviewDocument &document, QObject *parent)
    : QAbstractListModel(parent), m_document(document), m_pictures(kKeptPictures)
{
}

void PreviewThumbnailModel::pagesAppended()
{
    const int count = m_document.count();
    // Rows are only ever added here; a count that is not larger leaves the model untouched.
    if (count <= m_rows)
        return;
    beginInsertRows({}, m_rows, count - 1);
    m_rows = count;
    endInsertRows();
}

void PreviewThumbnailModel::pagesReplaced()
{
    beginResetModel();
    // Pictures are keyed by row, so after a replacement they would show the old pages.
    m_pictures.clear();
    m_rows = m_document.count();
    endResetModel();
}

int PreviewThumbnailModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant PreviewThumbnailModel::data(const QModelIndex &index, int role) const
{
    // m_rows can lag behind the document between batches; rows beyond it give nothing.
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(index.row() + 1);
    case Qt::AccessibleTextRole:
        return tr("Página %1").arg(index.row() + 1);
    case Qt::DecorationRole:
        return picture(index.row());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignTop);
    default:
        return {};
    }
}

QPixmap PreviewThumbnailModel::picture(int page) const
{
    if (const QPixmap *kept = m_pictures.object(page))
        return *kept;
    const QSizeF size = m_document.pageSize(page);
    // A page of zero height gets scale 0 and a picture 1 pixel wide. Example: a page 2100 by 2970
    // gives 120 / 2970 ≈ 0.0404 and a width of int(84.8) = 84.
    const double scale = size.height() > 0 ? kHeight / size.height() : 0;
    QPixmap pixmap(std::max(1, int(size.width() * scale)), kHeight);
    pixmap.fill(Qt::white);
    {
        // The inner block ends the painter before the pixmap is copied into the cache.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paintPage(*m_document.page(page), painter, scale);
        painter.setPen(QColor(0x90, 0x90, 0x90));
        // The right and bottom edges are pulled in by one pixel so the frame stays inside the
        // pixmap.
        painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    }
    // The cache owns the heap copy; the caller gets its own value.
    m_pictures.insert(page, new QPixmap(pixmap));
    return pixmap;
}

PreviewThumbnails::PreviewThumbnails(const PreviewDocument &document, QWidget *parent)
    : QListView(parent), m_model(new PreviewThumbnailModel(document, this))
{
    setModel(m_model);
    setAccessibleName(tr("Miniaturas das páginas"));
    // Pictures above their numbers, in one column.
    setViewMode(QListView::IconMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setIconSize(QSize(PreviewThumbnailModel::kHeight, PreviewThumbnailModel::kHeight));
    setSpacing(6);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex &index) { emit pageChosen(index.row()); });
    connect(this, &QListView::activated, this,
            [this](const QModelIndex &index) { emit pageChosen(index.row()); });
}

void PreviewThumbnails::setCurrentPage(int index)
{
    const QModelIndex row = m_model->index(index, 0);
    // An index outside the rows, or the row already current, leaves the selection and the list's
    // scroll position alone.
    if (!row.isValid() || currentIndex() == row)
        return;
    setCurrentIndex(row);
    scrollTo(row);
}

} // namespace vq
