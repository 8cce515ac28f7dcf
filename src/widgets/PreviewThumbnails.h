#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QListView>
#include <QPixmap>

namespace vq {

class PreviewDocument;

// One row per page: its number, and a small picture of it drawn when first shown. Only the
// pictures last shown are kept, so a long report costs no more than a screenful of them.
class PreviewThumbnailModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit PreviewThumbnailModel(const PreviewDocument &document, QObject *parent = nullptr);

    void pagesAppended();
    void pagesReplaced();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Height of a picture in pixels; widths follow each page's proportions.
    static constexpr int kHeight = 120;

private:
    QPixmap picture(int page) const;

    const PreviewDocument &m_document;
    int m_rows = 0;
    mutable QCache<int, QPixmap> m_pictures;
};

// The column of page pictures beside the preview; choosing one goes to its page.
class PreviewThumbnails : public QListView
{
    Q_OBJECT

public:
    explicit PreviewThumbnails(const PreviewDocument &document, QWidget *parent = nullptr);

    PreviewThumbnailModel *thumbnailModel() const { return m_model; }
    void setCurrentPage(int index);

signals:
    void pageChosen(int index);

private:
    PreviewThumbnailModel *m_model;
};

} // namespace vq
