#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <functional>

class QWidget;

namespace krn {

// A finger cannot hover, so holding it on a control shows the control's hint (or the hint of
// the nearest control around it that has one). The release that ends such a press does not
// also press the button. Watches the application's input for the given windows.
class LongPressHint final : public QObject {
public:
    static constexpr int kHoldMs = 700;

    LongPressHint(std::function<bool(const QWidget* window)> watched, QObject* parent = nullptr);
    ~LongPressHint() override;
    LongPressHint(const LongPressHint&) = delete;
    LongPressHint& operator=(const LongPressHint&) = delete;

protected:
    bool eventFilter(QObject* watchedObject, QEvent* event) override;

private:
    void pressed(QWidget& widget, QPoint globalPos);
    void held();
    bool released(QWidget& widget);

    std::function<bool(const QWidget*)> m_watched;
    QTimer m_hold;
    QPointer<QWidget> m_pressed;
    QPoint m_pressedAt;
    bool m_hintShown = false;
};

} // namespace krn
