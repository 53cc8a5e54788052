#pragma once

#include "service/OfficeParameters.h"
#include "ui/service/ServiceWindowParts.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace krn {

class HeaterFiringDialog;

// The office window (`TFormOffices`): the controller's stored parameters, the live readings,
// the heater's counters, and the overheat adjustment and heater firing. The parameter edits stay
// disabled until the block was read from the furnace answering.
class TFormOffices : public QDialog {
    Q_OBJECT
public:
    explicit TFormOffices(const ServiceWindowParts& parts, QWidget* parent = nullptr);
    ~TFormOffices() override;

    // Shows the window modally; the poll reads its measurements meanwhile.
    void showModally();
    // What opening does before the window shows: the block and the readings are asked for.
    void prepareToShow();
    void refresh();
    void relabel();
    HeaterFiringDialog* heaterFiringDialog() const { return m_firing; }

protected:
    void reject() override;

private:
    QGroupBox* buildParameters();
    QGroupBox* buildReadings();
    QGroupBox* buildAmbient();
    QGroupBox* buildCounters();
    QWidget* buildProcedures();
    void btnHeaterFiringClick();
    void btnStartOverheatAdjustClick();
    bool procedureRuns();

    ServiceWindowParts m_parts;
    OfficeParameters m_office;
    std::array<QLabel*, 9> m_fieldLabels{};
    std::array<QLineEdit*, 9> m_fields{};
    std::array<QLabel*, 6> m_adcLabels{};
    std::array<QLabel*, 6> m_adcValues{};
    std::array<QLabel*, 6> m_adcUnits{};
    QGroupBox* m_eeprom = nullptr;
    QGroupBox* m_adc = nullptr;
    QGroupBox* m_ambientGroup = nullptr;
    QGroupBox* m_counterGroup = nullptr;
    QGroupBox* m_overheatGroup = nullptr;
    QGroupBox* m_firingGroup = nullptr;
    QLabel* m_awaiting = nullptr;
    QLineEdit* m_ambient = nullptr;
    QToolButton* m_ambientUp = nullptr;
    QToolButton* m_ambientDown = nullptr;
    QLabel* m_workTimeLabel = nullptr;
    QLabel* m_resourceLabel = nullptr;
    QPushButton* m_workTime = nullptr;
    QPushButton* m_resource = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_overheat = nullptr;
    QLabel* m_overheatProgress = nullptr;
    QPushButton* m_firingStart = nullptr;
    QPushButton* m_exit = nullptr;
    HeaterFiringDialog* m_firing = nullptr;
};

} // namespace krn
