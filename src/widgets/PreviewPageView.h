#pragma once

#include <QAbstractScrollArea>

#include <vector>

namespace vq {

class PreviewDocument;

// The preview's pages one below the other on a grey desk, each a white sheet with a shadow,
// painted from the page model at the zoom chosen. Only the pages in view are decoded and
// painted, so thousands of pages scroll as lightly as one.
class PreviewPageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class ZoomMode { FitWidth, WholePage, Fixed };

    explicit PreviewPageView(const PreviewDocument &document, QWidget *parent = nullptr);

    // The document gained pages at its end or was replaced.
    void pagesAppended();
    void pagesReplaced();

    ZoomMode zoomMode() const { return m_mode; }
    // 1.0 shows a page at its real size on the screen.
    double zoom() const { return m_zoom; }
    void setZoomMode(ZoomMode mode);
    // Clamped to 25 % to 400 %; sets the Fixed mode.
    void setZoom(double zoom);

    // Index from 0 of the page that fills most of the view's upper part; -1 without pages.
    int currentPage() const { return m_current; }
    void goToPage(int index);

    static constexpr double kMinZoom = 0.25;
    static constexpr double kMaxZoom = 4.0;

signals:
    void currentPageChanged(int index);
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Screen pixels per tenth of a millimetre at the current zoom.
    double scale() const;
    QSize pixelSize(int index) const;
    // The page's rectangle in content coordinates (before scrolling).
    QRect pageRect(int index) const;
    int pageAt(int contentY) const;
    void relayout();
    void fitZoom();
    void updateCurrent();
    void applyZoom(double zoom, ZoomMode mode);

    const PreviewDocument &m_document;
    ZoomMode m_mode = ZoomMode::FitWidth;
    double m_zoom = 1.0;
    int m_current = -1;
    bool m_jumping = false;  // goToPage names the current page itself
    std::vector<int> m_tops; // content y of each page's top edge
    int m_contentWidth = 0;
    int m_contentHeight = 0;
};

} // namespace vq
