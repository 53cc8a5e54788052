#pragma once

#include "core/MessageCatalogue.h"
#include "programs/ListFocus.h"
#include "programs/ProgramModel.h"

#include <QWidget>
#include <string>
#include <vector>

class QLabel;

namespace krn {

class LibraryList;

// The left part of the standard console's upper panel: the mass list `lbNames` and the layer
// list `lbLayers` side by side, each under its title. It shows what the program model holds and
// reports the operator's choices; the console runs the selection.
class ProgramPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgramPanel(const MessageCatalogue& catalogue, QWidget* parent = nullptr);

    void relabel();
    // The lists are locked while a program runs.
    void setListsEnabled(bool enabled);

    // Shows the mass names with one selected (-1 none); an unchanged list keeps its scrolling.
    void showMasses(const std::vector<std::string>& names, int selected);
    // Shows the layers of the selected mass with one selected (-1 none).
    void showLayers(const std::vector<LayerListItem>& items, int selected);

    // Paints the focused list white and the other light blue.
    void setListFocus(ListFocus focus);
    ListFocus listFocus() const { return m_focus; }

    LibraryList* masses() const { return m_lbNames; }
    LibraryList* layers() const { return m_lbLayers; }

signals:
    void massChosen(int mass);
    void layerChosen(int layer);

private:
    const MessageCatalogue& m_catalogue;
    QLabel* m_lblMass = nullptr;
    QLabel* m_lblLayer = nullptr;
    LibraryList* m_lbNames = nullptr;
    LibraryList* m_lbLayers = nullptr;
    ListFocus m_focus = ListFocus::Masses;
};

} // namespace krn
