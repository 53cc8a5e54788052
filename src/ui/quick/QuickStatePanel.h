#pragma once

#include "core/MessageCatalogue.h"
#include "link/wire/FurnaceStatus.h"

#include <QGroupBox>
#include <array>

class QLabel;
class QStackedWidget;

namespace krn {

class BarGauge;

// The quick console's furnace state (`lblNameFurnaceState`): temperature and vacuum, the mode,
// heater, pump, chamber and press lines with their captions, and "Нет печи" (`Label9`) in their
// place while no furnace answers.
class QuickStatePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit QuickStatePanel(const MessageCatalogue& catalogue, QWidget* parent = nullptr);

    void relabel();
    // The furnace as it is now; `answers`: a link is open and the furnace answers it.
    void refresh(const FurnaceStatus& status, bool answers);

private:
    QLabel* label(const char* name, int pointSize = 0);

    const MessageCatalogue& m_catalogue;
    QLabel* m_temperature = nullptr;
    QLabel* m_pressurePrefix = nullptr;
    QLabel* m_pressure = nullptr;
    QLabel* m_noFurnace = nullptr;
    BarGauge* m_temperatureGauge = nullptr;
    BarGauge* m_vacuumGauge = nullptr;
    QWidget* m_lines = nullptr;
    QStackedWidget* m_linesOrNoFurnace = nullptr;
    // Mode, heater, pump, chamber and press: caption and value.
    std::array<QLabel*, 5> m_captions{};
    std::array<QLabel*, 5> m_values{};
};

} // namespace krn
