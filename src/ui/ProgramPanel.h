#pragma once

#include "core/MessageCatalogue.h"

#include <QWidget>

class QLabel;
class QListWidget;

namespace krn {

// The left part of the standard console's upper panel: the mass list and the layer list of the
// program library, each under its title.
class ProgramPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgramPanel(const MessageCatalogue& catalogue, QWidget* parent = nullptr);

    void relabel();
    // The lists are locked while a program runs.
    void setListsEnabled(bool enabled);

    QListWidget* masses() const { return m_lbNames; }
    QListWidget* layers() const { return m_lbLayers; }

private:
    const MessageCatalogue& m_catalogue;
    QLabel* m_lblMass = nullptr;
    QLabel* m_lblLayer = nullptr;
    QListWidget* m_lbNames = nullptr;
    QListWidget* m_lbLayers = nullptr;
};

} // namespace krn
