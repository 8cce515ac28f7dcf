#include "shell/TAboutDialog.h"

#include "shell/MemoryStatus.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace vq {
namespace {

// The coordinates below are laid out for this resolution, and placeCopyrightSign leaves the sign
// alone at it.
constexpr int kDesignDpi = 96;

// Pixel sizes keep the text fitting the fixed pixel geometry whatever the screen's resolution.
QFont arialPixels(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The picture across the top of the box.
class AboutBanner : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(0x1f, 0x3a, 0x6e));
        sky.setColorAt(1, QColor(0x5b, 0x8d, 0xd6));
        painter.fillRect(rect(), sky);
        // Banded pages, the program's subject, fanned on the right.
        for (int i = 0; i < 3; ++i) {
            // Pages step 28 right and 12 down. At the 451 width they start at x 301, 329 and 357,
            // and the last ends at 447.
            const QRectF page(width() - 150 + i * 28, 30 + i * 12, 90, 120);
            painter.setPen(QPen(QColor(0x1f, 0x3a, 0x6e), 1));
            painter.setBrush(Qt::white);
            painter.drawRect(page);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xd6, 0xe2, 0xf5));
            // Each band is 10 pixels tall. Its top is page top + 10 + 22*band and its bottom is
            // page bottom - (100 - 22*band), out of a 120-pixel page.
            for (int band = 0; band < 5; ++band)
                painter.drawRect(page.adjusted(8, 10 + band * 22, -8, -(100 - band * 22)));
        }
        painter.setPen(Qt::white);
        painter.setFont(arialPixels(44, true));
        // Text boxes stop 200 short of the right edge, clear of the pages that begin 150 from it.
        painter.drawText(QRect(24, 40, width() - 200, 60), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("VORTIQ"));
        painter.setFont(arialPixels(16));
        painter.drawText(QRect(26, 100, width() - 200, 30), Qt::AlignLeft | Qt::AlignVCenter,
                         QObject::tr("Relatórios com bandas"));
    }
};

// No layout manages these widgets, so each label is moved and then sized to its text once.
QLabel *label(QWidget *parent, const QString &text, int left, int top, const QFont &font,
              const QColor &color = Qt::black)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// A 1-pixel rule across the full 451 width. Background filling is needed for the palette colour to
// show.
QFrame *line(QWidget *parent, int top, const QColor &color)
{
    auto *frame = new QFrame(parent);
    frame->setGeometry(0, top, 451, 1);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, color);
    frame->setPalette(palette);
    return frame;
}

} // namespace

TAboutDialog::TAboutDialog(const MemoryStatus *status, UrlOpener opener, QWidget *parent)
    : QDialog(parent), m_opener(std::move(opener))
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("SOBRE VORTIQ "));
    // CustomizeWindowHint with only a title hint asks for a title bar without the usual window
    // buttons, so Ok is the way to close the box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(451, 297);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFont(arialPixels(12));

    auto *banner = new AboutBanner(this);
    banner->setGeometry(0, 0, 451, 200);
    banner->setAccessibleName(tr("Vortiq Professional"));

    auto *edition = label(this, tr("VORTIQ PROFESSIONAL"), 160, 203, arialPixels(13, true));
    edition->setObjectName(QStringLiteral("lblEdition"));
    auto *version = label(this, tr("Versão 2.00"), 368, 203, arialPixels(13, true), Qt::red);
    version->setObjectName(QStringLiteral("lblVersion"));

    QFont linkFont;
    linkFont.setPixelSize(11);
    linkFont.setUnderline(true);
    m_link = label(this, webAddress().host(), 12, 206, linkFont, QColor(0, 0, 0x80));
    m_link->setObjectName(QStringLiteral("lblWeb"));
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setAccessibleName(tr("Abrir %1").arg(webAddress().host()));
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label becomes a rich-text anchor. Qt does not open it externally here, so linkActivated
    // reaches openLink and the injected opener.
    m_link->setText(QStringLiteral("<a href=\"%1\" style=\"color:#000080\">%2</a>")
                        .arg(webAddress().toString(), webAddress().host()));
    // Resized again because the rich text replaces the host text it was first sized for.
    m_link->adjustSize();
    connect(m_link, &QLabel::linkActivated, this, [this] { openLink(); });

    // Points, not pixels: the sign's place is measured in this font on other resolutions.
    QFont notice(QStringLiteral("Arial"));
    notice.setPointSize(8);
    m_copyright =
        label(this, tr("CopyRight     2026 Vortiq Sistemas"), 12, 224, notice, Qt::darkGray);
    m_copyright->setObjectName(QStringLiteral("lblCopyright"));
    // The sign sits at x 62, over the blank run in the notice text. On other resolutions
    // placeCopyrightSign moves it.
    m_copyrightSign = label(this, QStringLiteral("©"), 62, 224, notice, Qt::darkGray);
    m_copyrightSign->setObjectName(QStringLiteral("lblSymbol"));

    line(this, 242, Qt::gray);
    line(this, 274, Qt::white);
    label(this, tr("Memória Física Disponível:"), 9, 249, font());
    label(this, tr("Memória em uso:"), 9, 271, font());
    // Without a status, both figures stay empty.
    m_physMem = label(this, status ? physicalMemoryText(status->totalPhysicalBytes) : QString(),
                      211, 249, font());
    m_physMem->setObjectName(QStringLiteral("PhysMem"));
    m_physMem->setAccessibleName(tr("Memória Física Disponível:"));
    m_freeRes =
        label(this, status ? memoryLoadText(status->loadPercent) : QString(), 212, 271, font());
    m_freeRes->setObjectName(QStringLiteral("FreeRes"));
    m_freeRes->setAccessibleName(tr("Memória em uso:"));

    auto *ok = new QPushButton(tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    ok->setGeometry(368, 264, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QUrl TAboutDialog::webAddress()
{
    return QUrl(QStringLiteral("http://www.vortiq.com.br"));
}

void TAboutDialog::openLink()
{
    if (m_opener)
        m_opener(webAddress()); // an opener that fails says nothing, as the link promises nothing
}

void TAboutDialog::showEvent(QShowEvent *event)
{
    // The sign is placed at each show, so it follows the screen the dialog opens on.
    placeCopyrightSign();
    QDialog::showEvent(event);
}

void TAboutDialog::placeCopyrightSign()
{
    const QScreen *screen = this->screen();
    // No screen, or a logical resolution rounding to 96, keeps the design position.
    if (!screen || qRound(screen->logicalDotsPerInch()) == kDesignDpi)
        return;
    // On other resolutions the first word of the notice changes width: keep the sign after it.
    QFont notice(QStringLiteral("Arial"));
    notice.setPointSize(8);
    const int word = QFontMetrics(notice, this).horizontalAdvance(QStringLiteral("CopyRight"));
    // The sign goes at the notice's left edge plus the measured word width: a 58-pixel word puts
    // it at 12 + 58 = 70.
    m_copyrightSign->move(m_copyright->x() + word, m_copyrightSign->y());
}

} // namespace vq
