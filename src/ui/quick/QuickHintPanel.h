#pragma once

#include <QFrame>
#include <functional>

class QLabel;

namespace krn {

// The yellow pop-up hint `pVsplyvPodskaz` with its label `lblVsplyvPodskaz`: large type, sized
// to its text, never taking the focus. A tap on it hides it as Esc does.
class QuickHintPanel : public QFrame {
    Q_OBJECT
public:
    explicit QuickHintPanel(std::function<void()> tapped, QWidget* parent = nullptr);

    // Shows `text` (the panel sized to it), or hides the panel for an empty text.
    void showText(const QString& text);
    QString text() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_tapped;
    QLabel* m_label = nullptr;
};

} // namespace krn
