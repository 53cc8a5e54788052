#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

class QWidget;

namespace krn {

// A colour value in the 0x00BBGGRR order the settings and the furnace tables use.
QColor colorFromBgr(std::uint32_t bgr);

// The console's look: one light style sheet for every window, touch-sized controls.
QString consoleStyleSheet();

// Applies the style, font and palette to the whole application.
void applyConsoleStyle();

// Paints a top-level window's own background (not its children's) in a 0x00BBGGRR colour.
void paintBackground(QWidget& window, std::uint32_t bgr);

// Shows a top-level window filling its screen's work area, also where no window manager
// maximises it (a kiosk panel).
void showMaximizedOnScreen(QWidget& window);

} // namespace krn
