#pragma once

class QLabel;
class QWidget;

namespace krn {

// The large bold caption `lblCaption` at the top of the console's own dialogs, which have no
// title bar on a touch panel.
QLabel* makeDialogCaption(QWidget* dialog);

} // namespace krn
