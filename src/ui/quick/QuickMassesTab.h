#pragma once

#include "core/MessageCatalogue.h"
#include "programs/ProgramModel.h"

#include <QWidget>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace krn {

class LibraryList;

// The quick console's masses tab (`TabSheet1`): the mass box `QcbMasses`, the layer list
// `QlbLayers` (the read-only `GroupBox1` with `edtLastLayer` in its place during a run), the step
// labels and the stand-by button `btnStandBy` with its lamp `pbStandBy`.
class QuickMassesTab : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;

    explicit QuickMassesTab(const MessageCatalogue& catalogue, QWidget* parent = nullptr);

    void relabel();
    // The library's lists and selection as the program model has them.
    void showLibrary(const ProgramModel& programs);
    // During a run the layer list gives way to the running layer's name, and the mass box locks.
    void showRun(bool runs, const std::string& layerName);
    // `lblTimeZone`, `lblVacOn`, `lblVacOff` and `lblNameCurZone`.
    void showSteps(const QString& time, const QString& vacuumOn, const QString& vacuumOff,
                   const QString& zone);
    void showStandby(bool shown, bool lit);

    QComboBox* masses() const { return m_masses; }
    LibraryList* layers() const { return m_layers; }

signals:
    void massChosen(int mass);
    void layerChosen(int layer);
    void standByClicked();
    // The mass box is about to drop its list (`QcbMassesDropDown`).
    void massesDroppedDown();

private:
    QLabel* label(const char* name, QWidget* parent);

    const MessageCatalogue& m_catalogue;
    QGroupBox* m_massGroup = nullptr;
    QGroupBox* m_layerGroup = nullptr;
    QGroupBox* m_runningGroup = nullptr;
    QComboBox* m_masses = nullptr;
    LibraryList* m_layers = nullptr;
    QLineEdit* m_lastLayer = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_vacuumOn = nullptr;
    QLabel* m_vacuumOff = nullptr;
    QLabel* m_zone = nullptr;
    QPushButton* m_standBy = nullptr;
    QLabel* m_standbyLamp = nullptr;
    int m_lampLit = -1; // as last painted; -1 before the first
};

} // namespace krn
