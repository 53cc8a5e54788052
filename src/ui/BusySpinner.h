#pragma once

#include <QTimer>
#include <QWidget>

namespace krn {

// A small turning ring of dots that shows the console is busy (the port dialog's search). It
// only runs its timer while it spins and is visible.
class BusySpinner : public QWidget {
    Q_OBJECT

public:
    explicit BusySpinner(QWidget* parent = nullptr);

    void start();
    void stop();
    bool isSpinning() const { return m_spinning; }

    QSize sizeHint() const override { return {40, 40}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void step();

    QTimer m_timer;
    bool m_spinning = false;
    int m_phase = 0;
};

} // namespace krn
