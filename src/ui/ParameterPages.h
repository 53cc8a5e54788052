#pragma once

#include "core/MessageCatalogue.h"
#include "programs/ParamLimits.h"
#include "programs/ParameterEditor.h"

#include <QHash>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QScrollArea;
class QStackedWidget;

namespace krn {

class NumericKeypad;
class ParameterField;
class StageFlow;
struct ParameterCell;
struct ParameterStage;

// The parameter page control `PageControl1` of the standard console: the firing page
// `TabSheet1` (seven stages and the vacuum, twenty fields) and the pressing page `TabSheet2`
// (five stages, eight fields), each stage a coloured group box of labelled fields with their
// units. Only the layer selection switches pages; there are no tabs. A tap on a field brings up
// the numeric keypad.
class ParameterPages : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFiringFieldCount = static_cast<int>(krn::kFiringFieldCount);
    static constexpr int kPressingFieldCount = static_cast<int>(krn::kPressingFieldCount);

    // The names of the page control and its two pages (the console's own names by default).
    struct Names {
        const char* control;
        const char* firingPage;
        const char* pressingPage;
    };
    static constexpr Names kStandardNames{"PageControl1", "TabSheet1", "TabSheet2"};

    explicit ParameterPages(const MessageCatalogue& catalogue, QWidget* parent = nullptr,
                            const Names& names = kStandardNames);

    // Parameter labels, field hints and stage captions, in the console's relabelling order.
    void relabel();
    // The page captions, the cyclic-program box and the panel title.
    void relabelCaptions();

    void showFiringPage();
    void showPressingPage();
    bool pressingPageShown() const;
    void setFiringFieldsEnabled(bool enabled);

    // The selected layer's page with its values, factory marks and units; fields enabled.
    void showLayer(const ParameterView& view);
    // No layer selected: the firing page with empty, disabled fields.
    void showNoLayer();
    // The factory marks of the shown layer again (their hints are in the current language).
    void showFactoryMarks(const ParameterView& view);

    void setFactoryMark(bool pressing, std::size_t parameter, const std::string& hint);
    // lblFiringDimension and lblVacDimension.
    void setFiringHoldUnit(const std::string& unit);
    void setVacuumUnit(const std::string& unit);

    std::array<std::string, kFiringFieldCount> firingTexts() const;
    std::array<std::string, kPressingFieldCount> pressingTexts() const;

    ParameterField* firingField(int parameter) const { return m_firing.at(parameter); }
    ParameterField* pressingField(int parameter) const { return m_pressing.at(parameter); }
    ParameterField* field(bool pressing, std::size_t parameter) const;
    // The cyclic box `cbCycleProg`: the next firing start asks how many runs.
    QCheckBox* cycleBox() const { return m_cbCycleProg; }
    // Gives a field the focus with its text selected, so that typing replaces it.
    void focusField(bool pressing, std::size_t parameter);
    // The same, with the keypad brought up beside it (the quick console's entering of a field).
    void enterField(bool pressing, std::size_t parameter);
    // A field that holds the operator on the layer: in the error colour, with the focus, and the
    // keypad beside it showing the field's range.
    void showRefusedField(bool pressing, std::size_t parameter);

    NumericKeypad& keypad() const { return *m_keypad; }
    // The scrolling pages, for scroll buttons of their own.
    QScrollArea* firingScroll() const;
    QScrollArea* pressingScroll() const;
    void hideKeypad();

signals:
    // The operator changed a field's text (Edit1Change, Edit21Change).
    void fieldEdited(bool pressing, std::size_t parameter);
    // The operator left a field or pressed Enter in it (Edit1Exit, Edit21Exit).
    void fieldLeft(bool pressing);
    // A tap brought the keypad up for this field.
    void fieldTapped(bool pressing, std::size_t parameter);
    // Esc in the field or on its keypad.
    void fieldEscaped(bool pressing, std::size_t parameter);

private:
    template <std::size_t count>
    StageFlow* buildPage(const char* name, const ParameterStage (&stages)[count], bool pressing,
                         int columns);
    QGroupBox* buildStage(const ParameterStage& stage, bool pressing, QWidget* parent);
    void addCell(const ParameterCell& cell, bool pressing, QGridLayout* grid, int row, int column,
                 QWidget* parent);
    void connectField(ParameterField* field);
    void fieldTouched(ParameterField* field);
    void showKeypadFor(ParameterField* field);
    static void showRangeMark(ParameterField& field);
    QLabel* namedLabel(const char* name, QWidget* parent);
    static void setStageTitle(QGroupBox& box, const QString& title);
    static void alignRowLabels(const std::vector<QLabel*>& labels);
    void clearFields(bool pressing);

    const MessageCatalogue& m_catalogue;
    QHash<QString, QLabel*> m_labels;
    QHash<QString, QGroupBox*> m_stages;
    std::vector<QLabel*> m_firingRowLabels;
    std::vector<QLabel*> m_pressingRowLabels;
    std::array<ParameterField*, kFiringFieldCount> m_firing{};
    std::array<ParameterField*, kPressingFieldCount> m_pressing{};
    QStackedWidget* m_pages = nullptr;
    StageFlow* m_firingPage = nullptr;
    StageFlow* m_pressingPage = nullptr;
    QLabel* m_lblParameters = nullptr;
    QLabel* m_pageCaption = nullptr;
    QCheckBox* m_cbCycleProg = nullptr;
    NumericKeypad* m_keypad = nullptr;
};

} // namespace krn
