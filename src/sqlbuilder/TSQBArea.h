#pragma once

#include <QScrollArea>

namespace vq {

class Messages;
class SqbCanvas;
class SqbModel;

// The builder's scrolling model area (grey 128, 128, 128): a canvas of table boxes and links
// that grows to hold every box.
class TSQBArea : public QScrollArea
{
    Q_OBJECT

public:
    TSQBArea(SqbModel &model, Messages &messages, QWidget *parent = nullptr);

    SqbCanvas *canvas() const { return m_canvas; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitCanvas();

    SqbCanvas *m_canvas;
};

} // namespace vq
