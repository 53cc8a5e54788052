#pragma once

#include "ui/service/ServiceWindowParts.h"

#include <QDialog>
#include <array>

class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace krn {

class FurnaceReadout;

// The autotest window (`TFormAutotest`): the five units with a bar each (empty, moving while
// under test, full once passed), the chamber's temperature and vacuum, and Cancel. It starts the
// test as it opens and stops it as it closes, however it closes; it closes by itself once the
// test has ended.
class TFormAutotest : public QDialog {
    Q_OBJECT
public:
    explicit TFormAutotest(const ServiceWindowParts& parts, QWidget* parent = nullptr);

    // `mmAutotestClick`: starts the test and shows the window while it runs; nothing when the
    // test may not start.
    void run();
    // Starts the test for the window; false, after a box, when it may not start.
    bool startTest();
    void refresh();
    void relabel();

protected:
    void done(int result) override;

private:
    void buildControls();

    ServiceWindowParts m_parts;
    QLabel* m_caption = nullptr;
    std::array<QLabel*, 5> m_unitLabels{};
    std::array<QProgressBar*, 5> m_bars{};
    FurnaceReadout* m_readout = nullptr;
    QPushButton* m_exit = nullptr;
    QToolButton* m_help = nullptr;
};

} // namespace krn
