#pragma once

#include "core/TextPair.h"
#include "programs/ProgParam.h"
#include "run/ZoneTable.h"

#include <QWidget>

class QListWidget;
class QPushButton;
class QScrollArea;

namespace krn {

// The quick console's table of steps: `clbTable` in its scroll box `ScrollBox3` with the scroll
// buttons `btnScrollTableUp` and `btnScrollTableDn`. Each row is a step of the layer in words,
// filled with its stage colour; the ticks and the selected row show a run's progress and only
// the run sets them: the operator cannot tick a row.
class QuickStepTable : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;

    explicit QuickStepTable(QWidget* parent = nullptr);

    // `FillTable`: the rows of `layer`, or none without a layer; no row ticked or selected.
    void FillTable(const ProgParam* layer, Language language);
    // The run's ticks, and while it runs its selected row.
    void showProgress(const QuickTableState& table, bool running);

    QListWidget& list() const { return *m_list; }
    void relabel(const QString& up, const QString& down);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitList();
    void revealRunRow();
    void scrollBy(int direction);

    QScrollArea* m_scroll = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QuickTableState m_shown;
    bool m_running = false;
};

} // namespace krn
