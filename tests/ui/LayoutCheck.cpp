/*
 * Implements the layout checks. layOutAt sizes a window as a screen would show it and lets its
 * events settle; layoutProblems then walks every visible widget, keeps those that count as
 * controls and are not parts of another control or of the numeric keypad, and collects readable
 * problem strings for position, cut text, touch size and pairwise overlap. checkLists, checkBars
 * and checkKeypad add window-wide checks after that. All positions are compared in the window's
 * coordinates through rectIn, and a control inside a QScrollArea is judged against the scrolled
 * page instead of the window.
 */
#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <vector>

namespace krn::test {

namespace {

// Smallest allowed size in pixels for each side of a touch target, a list row's height and a
// scroll bar's thickness.
constexpr int kTouchSize = 40;

// A label counts as a control only when it has text; an empty label is not checked at all.
bool isControl(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QAbstractItemView*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QProgressBar*>(&widget) || qobject_cast<const QGroupBox*>(&widget) ||
           (qobject_cast<const QLabel*>(&widget) &&
            !static_cast<const QLabel&>(widget).text().isEmpty()) ||
           qobject_cast<const QAbstractScrollArea*>(&widget);
}

// The walk starts at the widget itself, so the tkNumPad widget and everything inside it count as
// keypad.
bool isKeypad(const QWidget& widget) {
    for (const QWidget* w = &widget; w; w = w->parentWidget())
        if (w->objectName() == "tkNumPad")
            return true;
    return false;
}

// Parts of a compound control (a combo box's editor, a list's viewport, a field's mark) are the
// control's own business.
bool insideAnotherControl(const QWidget& widget, const QWidget& window) {
    // The walk starts at the parent and stops at the window, so neither the widget nor the window
    // counts; group boxes and scroll areas are containers whose children are still checked on
    // their own.
    for (const QWidget* w = widget.parentWidget(); w && w != &window; w = w->parentWidget())
        if (isControl(*w) && !qobject_cast<const QGroupBox*>(w) &&
            !qobject_cast<const QScrollArea*>(w))
            return true;
    return false;
}

// The scroll area a control scrolls in, if any.
const QScrollArea* scrollingPage(const QWidget& widget, const QWidget& window) {
    // Returns the nearest enclosing scroll area below the window, or null.
    for (const QWidget* w = widget.parentWidget(); w && w != &window; w = w->parentWidget())
        if (const auto* area = qobject_cast<const QScrollArea*>(w))
            return area;
    return nullptr;
}

// Strict ancestry: the walk starts at the parent, so a widget is not its own ancestor.
bool isAncestor(const QWidget& ancestor, const QWidget& widget) {
    for (const QWidget* w = widget.parentWidget(); w; w = w->parentWidget())
        if (w == &ancestor)
            return true;
    return false;
}

QRect rectIn(const QWidget& widget, const QWidget& window) {
    // Only the origin is mapped; the size is kept, giving a rectangle in window coordinates
    // however deep the widget is nested.
    return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

QString nameOf(const QWidget& widget) {
    const QString name = widget.objectName().isEmpty() ? QString("(unnamed)") : widget.objectName();
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    // Messages name a control as class, object name and up to 30 characters of its text.
    return QString("%1 %2 \"%3\"").arg(widget.metaObject()->className(), name, text.left(30));
}

QString describe(const QRect& r) {
    return QString("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool textCut(const QWidget& widget) {
    // Wrapped, rich-text and picture labels are not judged; other labels, buttons with text and
    // group boxes count as cut when narrower than their minimum size hint.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
            return false;
        return label->width() < label->minimumSizeHint().width();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return !button->text().isEmpty() && button->width() < button->minimumSizeHint().width();
    if (qobject_cast<const QGroupBox*>(&widget))
        return widget.width() < widget.minimumSizeHint().width();
    return false;
}

// Only buttons, line edits and combo boxes must meet the touch size.
bool isTouchTarget(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget);
}

void checkLists(const QWidget& window, QStringList& problems) {
    for (const QAbstractItemView* list : window.findChildren<QAbstractItemView*>()) {
        // Hidden, model-less and empty lists are skipped; the first row's height stands for every
        // row.
        if (!list->isVisible() || !list->model() || list->model()->rowCount() == 0)
            continue;
        const int row = list->visualRect(list->model()->index(0, 0)).height();
        if (row < kTouchSize)
            problems << QString("%1: rows %2 px high").arg(nameOf(*list)).arg(row);
    }
    for (const QScrollBar* bar : window.findChildren<QScrollBar*>()) {
        // Thickness is across the bar: a vertical bar's width, a horizontal bar's height.
        const int thickness = bar->orientation() == Qt::Vertical ? bar->width() : bar->height();
        if (bar->isVisible() && thickness < kTouchSize)
            problems << QString("%1: %2 px thick").arg(nameOf(*bar)).arg(thickness);
    }
    for (const QScrollArea* area : window.findChildren<QScrollArea*>()) {
        // A page wider than its viewport means the area scrolls sideways.
        if (area->isVisible() && area->widget() &&
            area->widget()->width() > area->viewport()->width())
            problems << QString("%1 scrolls sideways").arg(nameOf(*area));
    }
}

void checkBars(const QWidget& window, QStringList& problems) {
    for (const QToolButton* button : window.findChildren<QToolButton*>()) {
        const QString name = button->objectName();
        // Qt shows extension buttons with these object names when a tool bar or menu bar cannot
        // fit all its items.
        if (button->isVisible() &&
            (name == "qt_toolbar_ext_button" || name == "qt_menubar_ext_button"))
            problems << QString("%1 hides items behind its extension").arg(name);
    }
}

void checkKeypad(const QWidget& window, QStringList& problems) {
    const auto* keypad = window.findChild<QWidget*>("tkNumPad");
    if (!keypad || !keypad->isVisible())
        return;
    const QRect inWindow = rectIn(*keypad, window);
    if (!window.rect().contains(inWindow))
        problems << QString("keypad %1 outside the window").arg(describe(inWindow));
    // The focused widget must belong to this window and not be part of the keypad; a keypad
    // overlapping it is reported.
    if (const QWidget* field = QApplication::focusWidget();
        field && !isKeypad(*field) && field->window() == &window &&
        rectIn(*field, window).intersects(inWindow))
        problems << QString("keypad covers %1").arg(nameOf(*field));
}

} // namespace

void layOutAt(QWidget& window, QSize screen) {
    // An activated console maximises itself, on the offscreen platform to that platform's own
    // screen size; the test sets the size it checks.
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.showNormal();
    // Sizing is repeated, each pass followed by event processing and a short wait, so size hints
    // that change after one layout pass are taken up by the next.
    for (int pass = 0; pass < 3; ++pass) {
        if (window.windowFlags().testFlag(Qt::Dialog)) {
            window.adjustSize(); // a dialog comes up at the size its contents ask for
            // Centring, for example a 400x300 dialog on a 1366x768 screen: moved to ((1366-400)/2,
            // (768-300)/2) = (483, 234).
            window.move((screen.width() - window.width()) / 2,
                        (screen.height() - window.height()) / 2);
        } else {
            // A top-level window fills the screen from the origin.
            window.setGeometry(0, 0, screen.width(), screen.height());
        }
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

QStringList layoutProblems(const QWidget& window) {
    QStringList problems;
    std::vector<const QWidget*> controls;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Hidden widgets, separate windows, keypad parts, scroll bars (checked in checkLists),
        // non-controls and parts of compound controls are skipped.
        if (!widget->isVisible() || widget->isWindow() || isKeypad(*widget) ||
            qobject_cast<const QScrollBar*>(widget) || !isControl(*widget) ||
            insideAnotherControl(*widget, window))
            continue;
        controls.push_back(widget);
        const QRect r = rectIn(*widget, window);
        const QScrollArea* page = scrollingPage(*widget, window);
        const QRect room = page ? rectIn(*page->widget(), window) : window.rect();
        // Inside a scroll page only the horizontal extent is checked, since the page may scroll
        // vertically; e.g. a page 500 px wide spans x 0..499, so a control at x 490 with width 20
        // ends at 509 and is reported.
        const bool inside =
            page ? r.left() >= room.left() && r.right() <= room.right() : room.contains(r);
        if (!inside)
            problems
                << QString("%1 %2 outside %3").arg(nameOf(*widget), describe(r), describe(room));
        if (textCut(*widget))
            problems << QString("%1 cut: %2 px of %3")
                            .arg(nameOf(*widget))
                            .arg(widget->width())
                            .arg(widget->minimumSizeHint().width());
        // Disabled targets are exempt; either side under 40 px is reported.
        if (isTouchTarget(*widget) && widget->isEnabled() &&
            (widget->height() < kTouchSize || widget->width() < kTouchSize))
            problems << QString("%1 is %2x%3, under a touch target")
                            .arg(nameOf(*widget))
                            .arg(widget->width())
                            .arg(widget->height());
    }
    // Each pair is compared once; nested controls and controls on different scroll pages are not
    // compared.
    for (std::size_t a = 0; a < controls.size(); ++a) {
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            const QWidget& first = *controls[a];
            const QWidget& second = *controls[b];
            if (isAncestor(first, second) || isAncestor(second, first) ||
                scrollingPage(first, window) != scrollingPage(second, window))
                continue;
            if (rectIn(first, window).intersects(rectIn(second, window)))
                problems << QString("%1 %2 overlaps %3 %4")
                                .arg(nameOf(first), describe(rectIn(first, window)), nameOf(second),
                                     describe(rectIn(second, window)));
        }
    }
    // Window-wide checks run last, so their messages follow the per-control ones.
    checkLists(window, problems);
    checkBars(window, problems);
    checkKeypad(window, problems);
    return problems;
}

} // namespace krn::test
