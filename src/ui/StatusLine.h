#pragma once

#include <QStatusBar>
#include <array>

class QLabel;

namespace krn {

// The standard console's status bar `StatusLine`: five panels (furnace, mode, zone, zone time,
// and the wide fifth panel that shows hints and the zone text).
class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kPanelCount = 5;
    static constexpr int kHintPanel = 4;

    explicit StatusLine(QWidget* parent = nullptr);

    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    void setPanelWidth(int panel, int width);
    // Sets the text and widens the panel to show it whole, never below `minimumWidth`.
    void showFitted(int panel, const QString& text, int minimumWidth);

private:
    std::array<QLabel*, kPanelCount> m_panels{};
};

} // namespace krn
