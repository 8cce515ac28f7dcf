#pragma once

#include <QDialog>

class QTimer;

namespace vq {

// The start-up splash window: borderless, 400 by 350 pixels, centred on the screen. It closes
// itself kShowMilliseconds after it was created, so exec() returns then.
class TSplash : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kShowMilliseconds = 3000;

    explicit TSplash(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QTimer *m_timer;
    bool m_expired = false;
};

} // namespace vq
