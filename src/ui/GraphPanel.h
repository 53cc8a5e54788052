#pragma once

#include <QWidget>

namespace krn {

// The standard console's place for the firing graph; hidden until the graph fills it.
class GraphPanel : public QWidget {
public:
    using QWidget::QWidget;
};

} // namespace krn
