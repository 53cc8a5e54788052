#pragma once

#include "core/MessageCatalogue.h"
#include "programs/ListFocus.h"
#include "programs/ProgramModel.h"

#include <QWidget>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace krn {

class LibraryList;

// The left part of the standard console's upper panel: the mass list `lbNames` and the layer
// list `lbLayers` side by side, each under its title, and the editing buttons under them. It
// shows what the program model holds and reports the operator's choices; the program editor
// acts on them.
class ProgramPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgramPanel(const MessageCatalogue& catalogue, QWidget* parent = nullptr);

    void relabel();
    // The lists and their buttons are locked while a program runs.
    void setListsEnabled(bool enabled);
    // The buttons' hints, which follow the focused list.
    void showButtonHints(const EditorButtonHints& hints);

    // Shows the mass names with one selected (-1 none); an unchanged list keeps its scrolling.
    void showMasses(const std::vector<std::string>& names, int selected);
    // Shows the layers of the selected mass with one selected (-1 none).
    void showLayers(const std::vector<LayerListItem>& items, int selected);

    // Paints the focused list white and the other light blue.
    void showListFocus(ListFocus focus);
    ListFocus listFocus() const { return m_focus; }

    LibraryList* masses() const { return m_lbNames; }
    LibraryList* layers() const { return m_lbLayers; }

signals:
    void massChosen(int mass);
    void layerChosen(int layer);
    void layerPressed();       // lbLayersMouseDown
    void massDoubleClicked();  // lbNamesDblClick
    void layerDoubleClicked(); // lbLayersDblClick
    void addClicked();         // btnAddMass
    void deleteClicked();      // btnDelMass
    void upClicked();          // sbUpMass
    void downClicked();        // sbDnMass

private:
    QWidget* buildButtons();

    const MessageCatalogue& m_catalogue;
    QLabel* m_lblMass = nullptr;
    QLabel* m_lblLayer = nullptr;
    LibraryList* m_lbNames = nullptr;
    LibraryList* m_lbLayers = nullptr;
    QPushButton* m_btnAddMass = nullptr;
    QPushButton* m_btnDelMass = nullptr;
    QPushButton* m_sbUpMass = nullptr;
    QPushButton* m_sbDnMass = nullptr;
    ListFocus m_focus = ListFocus::Masses;
};

} // namespace krn
