#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QWidget>

namespace vq {

// A label that draws its caption turned in steps of 45 degrees, counter-clockwise, optionally
// raised, etched when disabled, on an opaque or transparent background. Used for the coloured
// vertical title strips of the program's own windows.
class TKorvaLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Text3D READ isText3D WRITE setText3D)
    Q_PROPERTY(bool Transparent READ isTransparent WRITE setTransparent)
    Q_PROPERTY(TUgao Angle READ angle WRITE setAngle)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(bool ParentColor READ parentColor WRITE setParentColor)

public:
    enum TUgao : quint8 { ag0, ag45, ag90, ag135, ag180, ag225, ag270, ag315 };
    Q_ENUM(TUgao)

    // A 90 by 90 opaque label at ag45 in bold navy Arial 10 points, taking its parent's colour.
    explicit TKorvaLabel(QWidget *parent = nullptr);

    bool isText3D() const { return m_text3D; }
    // Repaints even when the value is unchanged.
    void setText3D(bool on);

    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool on);

    TUgao angle() const { return m_angle; }
    void setAngle(TUgao angle);
    // The angle in tenths of a degree, counter-clockwise: ordinal x 450.
    int escapement() const { return int(m_angle) * 450; }

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // Background colour: the parent's while parentColor() holds. Setting it clears parentColor.
    QColor color() const;
    void setColor(const QColor &color);
    bool parentColor() const { return m_parentColor; }
    void setParentColor(bool on);

    // Colour of the caption (the font's colour).
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);

    // Where the caption starts, in label pixels: the top-left corner of the text in its own
    // direction, for a label of size label and a caption of width and height text.
    static QPoint captionOrigin(TUgao angle, QSize label, QSize text);

signals:
    void mouseEntered(vq::TKorvaLabel *sender);
    void mouseExited(vq::TKorvaLabel *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_text3D = false;
    bool m_transparent = false;
    TUgao m_angle = ag45;
    QString m_caption;
    QColor m_color;
    bool m_parentColor = true;
    QColor m_fontColor;
};

} // namespace vq
