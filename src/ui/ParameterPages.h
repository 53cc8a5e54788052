#pragma once

#include "core/MessageCatalogue.h"

#include <QHash>
#include <QWidget>
#include <array>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace krn {

struct ParameterCell;
struct ParameterStage;

// The parameter page control of the standard console: the firing page (seven stages and the
// vacuum) and the pressing page (five stages), each stage a coloured group box of labelled
// fields. Only the layer selection switches pages; there are no tabs.
class ParameterPages : public QWidget {
    Q_OBJECT
public:
    static constexpr int firingFieldCount = 20;
    static constexpr int pressingFieldCount = 8;

    explicit ParameterPages(const MessageCatalogue& catalogue, QWidget* parent = nullptr);

    // Parameter labels, field hints and stage captions, in the console's relabelling order.
    void relabel();
    // The page captions, the cyclic-program box and the panel title.
    void relabelCaptions();

    void showFiringPage();
    void showPressingPage();
    void setFiringFieldsEnabled(bool enabled);

    QLineEdit* firingField(int parameter) const { return m_firing.at(parameter); }
    QLineEdit* pressingField(int parameter) const { return m_pressing.at(parameter); }

private:
    template <std::size_t count>
    QWidget* buildPage(const char* name, const ParameterStage (&stages)[count], bool pressing,
                       int columns);
    QGroupBox* buildStage(const ParameterStage& stage, bool pressing, QWidget* parent);
    void addCell(const ParameterCell& cell, bool pressing, QGridLayout* grid, int row, int column,
                 QWidget* parent);
    QLabel* namedLabel(const char* name, QWidget* parent);

    const MessageCatalogue& m_catalogue;
    QHash<QString, QLabel*> m_labels;
    QHash<QString, QGroupBox*> m_stages;
    std::array<QLineEdit*, firingFieldCount> m_firing{};
    std::array<QLineEdit*, pressingFieldCount> m_pressing{};
    QStackedWidget* m_pages = nullptr;
    QWidget* m_firingPage = nullptr;
    QWidget* m_pressingPage = nullptr;
    QLabel* m_lblParameters = nullptr;
    QLabel* m_pageCaption = nullptr;
    QCheckBox* m_cbCycleProg = nullptr;
};

} // namespace krn
