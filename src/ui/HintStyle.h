#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace krn {

// Every hint of the application, as operators read them at the furnace: 12-point type on light
// green (the style sheet), up for 30 s, and no wider than the given width (a quarter of the
// welcome window's). Installed once on the application.
class HintStyle final : public QObject {
public:
    static constexpr int kShownMs = 30000;

    HintStyle(std::function<int()> maxWidth, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<int()> m_maxWidth;
};

// Shows the widget's hint below it, as a tap on a touch screen asks: there is no hover there.
void showHintOf(QWidget& widget);

} // namespace krn
