/*
 * Prepares the library view for a screenshot. It opens the given program file, then clicks the
 * mass and layer lists at the given positions. For a third item it installs a one-shot event
 * filter on the console. When the console is first shown, the filter removes itself and, after a
 * short delay, focuses the named child widget and sends it a synthetic left press and release at
 * its centre.
 */
#include "ui/ScreenshotLibrary.h"

#include "platform/AppDataRoot.h"
#include "ui/ProgramLibraryPanel.h"
#include "ui/TForm1.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace krn {

namespace {

// Time for the shown console to lay itself out before the tap.
constexpr int kTapDelayMs = 300;

void tap(QWidget& target) {
    const QPointF centre = QRectF(target.rect()).center();
    const QPointF global = target.mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
}

// Taps the field once, shortly after the console is first shown.
class TapWhenShown : public QObject {
public:
    // Parented to the console, so it is freed with the console; the bare new in
    // prepareScreenshotLibrary relies on that.
    TapWhenShown(TForm1& console, QString field)
        : QObject(&console)
        , m_console(console)
        , m_field(std::move(field)) {
        console.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_console && event->type() == QEvent::Show) {
            m_console.removeEventFilter(this);
            QTimer::singleShot(kTapDelayMs, this, [this] {
                if (auto* target = m_console.findChild<QWidget*>(m_field)) {
                    target->setFocus(Qt::MouseFocusReason); // as a real tap gives it
                    tap(*target);
                }
            });
        }
        // Returning false lets the show event, and every other event, reach the console as usual.
        return false;
    }

private:
    TForm1& m_console;
    QString m_field;
};

} // namespace

void prepareScreenshotLibrary(TForm1& console, const QString& file, const QString& selection) {
    ProgramLibraryPanel& library = console.programLibrary();
    if (!file.isEmpty())
        library.AutoOpenFileMass(toPath(file));
    // Empty items are dropped, so "2,,1" gives mass 2 and layer 1; an item that is not a number
    // reaches the click handler as zero.
    const QStringList parts = selection.split(',', Qt::SkipEmptyParts);
    if (parts.size() >= 1)
        library.lbNamesClick(parts[0].toInt());
    if (parts.size() >= 2)
        library.lbLayersClick(parts[1].toInt());
    if (parts.size() >= 3)
        new TapWhenShown(console, parts[2]);
}

} // namespace krn
