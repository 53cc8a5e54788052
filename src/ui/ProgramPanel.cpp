#include "ui/ProgramPanel.h"

#include "core/texts/ConsoleWindowTexts.h"
#include "ui/QtText.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace krn {

namespace t = texts::form1;

ProgramPanel::ProgramPanel(const MessageCatalogue& catalogue, QWidget* parent)
    : QWidget(parent)
    , m_catalogue(catalogue) {
    setObjectName("ProgramPanel");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const auto addList = [this, layout](const char* titleName, const char* listName, QLabel*& title,
                                        QListWidget*& list, int stretch) {
        title = new QLabel(this);
        title->setObjectName(titleName);
        title->setProperty("role", "panelTitle");
        list = new QListWidget(this);
        list->setObjectName(listName);
        layout->addWidget(title);
        layout->addWidget(list, stretch);
    };
    addList("lblMass", "lbNames", m_lblMass, m_lbNames, 3);
    addList("lblLayer", "lbLayers", m_lblLayer, m_lbLayers, 2);
    relabel();
}

void ProgramPanel::relabel() {
    const QString hint = qtext(m_catalogue, t::doubleClickRename);
    for (QListWidget* list : {m_lbNames, m_lbLayers}) {
        list->setToolTip(hint);
        list->setStatusTip(hint);
    }
    m_lblMass->setText(qtext(m_catalogue, t::lblMass));
    m_lblLayer->setText(qtext(m_catalogue, t::lblLayer));
}

void ProgramPanel::setListsEnabled(bool enabled) {
    m_lbNames->setEnabled(enabled);
    m_lbLayers->setEnabled(enabled);
}

} // namespace krn
