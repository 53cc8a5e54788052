#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace krn {

// Watches the application's input for the mouse or a key over the given windows: the operator
// is at the console, so the chamber is not closed for idling.
class ActivityWatch final : public QObject {
    Q_OBJECT
public:
    ActivityWatch(std::function<bool(const QWidget* window)> watched, std::function<void()> active,
                  QObject* parent = nullptr);
    ~ActivityWatch() override;
    ActivityWatch(const ActivityWatch&) = delete;
    ActivityWatch& operator=(const ActivityWatch&) = delete;

protected:
    bool eventFilter(QObject* watchedObject, QEvent* event) override;

private:
    std::function<bool(const QWidget*)> m_watched;
    std::function<void()> m_active;
};

} // namespace krn
