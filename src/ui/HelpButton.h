#pragma once

class QToolButton;
class QWidget;

namespace krn {

// The round help icon whose hint tells what a control is for. A touch screen has no hover, so a
// tap shows the hint too.
QToolButton* makeHelpButton(const char* name, QWidget* parent);

} // namespace krn
