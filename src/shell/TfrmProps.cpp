#include "shell/TfrmProps.h"

#include "widgets/TKorvaLabel.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vq {

TfrmProps::TfrmProps(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_strip(new TKorvaLabel(this)), m_objectList(new QComboBox(this)), m_grid(new QFrame(this))
{
    setObjectName(QStringLiteral("frmProps"));
    setWindowTitle(QStringLiteral("Propriedades"));
    setGeometry(542, 265, 220, 262);

    m_strip->setObjectName(QStringLiteral("KorvaLabel1"));
    m_strip->setAngle(TKorvaLabel::ag90);
    m_strip->setCaption(QStringLiteral("Object Inspector"));
    m_strip->setColor(palette().color(QPalette::Active, QPalette::Highlight));
    m_strip->setFontColor(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    m_strip->setFont(font);
    m_strip->setFixedWidth(41);

    m_objectList->setObjectName(QStringLiteral("ObjectComboBox1"));
    m_grid->setObjectName(QStringLiteral("PropInsp"));
    m_grid->setFrameShape(QFrame::StyledPanel);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_objectList);
    right->addWidget(m_grid, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_strip);
    layout->addLayout(right, 1);
}

void TfrmProps::setDocument(DocumentView *document)
{
    m_document = document;
}

} // namespace vq
