#pragma once

#include "core/MessageCatalogue.h"
#include "link/wire/FurnaceStatus.h"

#include <QWidget>

class QLabel;

namespace krn {

class BarGauge;

// The chamber's temperature and vacuum beside a service window's pages: "T=" with the
// temperature and "°C", the vacuum with its prefix ("P=", "*P=" while the pump economises) and
// "%", and a level bar of each. The controls take the names the window gives them.
class FurnaceReadout : public QWidget {
    Q_OBJECT
public:
    struct Names {
        const char* temperature;
        const char* pressure;
        const char* temperatureGauge;
        const char* vacuumGauge;
    };

    FurnaceReadout(const MessageCatalogue& catalogue, const Names& names,
                   QWidget* parent = nullptr);

    void showStatus(const FurnaceStatus& status);

private:
    const MessageCatalogue& m_catalogue;
    QLabel* m_temperature = nullptr;
    QLabel* m_pressurePrefix = nullptr;
    QLabel* m_pressure = nullptr;
    BarGauge* m_temperatureGauge = nullptr;
    BarGauge* m_vacuumGauge = nullptr;
};

} // namespace krn
