/*
 * Puts the console graph's canvas beside a small grid of zoom and full-view buttons and keeps them
 * in step with the graph. The canvas asks zoomMode when it needs it, so the checked buttons are
 * the zoom state, and the toggled handlers keep at most one of them down. refresh hides and
 * releases the buttons while the telemetry view is off. The full view button asks the graph for
 * its full view and emits windowChanged, which the canvas also emits through this panel.
 */
#include "ui/GraphPanel.h"

#include "core/texts/GraphTexts.h"
#include "ui/QtText.h"
#include "ui/ToolbarIcons.h"
#include "ui/graph/ProfileGraph.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QGridLayout>

namespace krn {

namespace {

// Side of each graph button's square icon, in pixels.
constexpr int kIconSize = 26;

} // namespace

GraphPanel::GraphPanel(const MessageCatalogue& catalogue, ConsoleGraph& graph,
                       std::function<void()> click, QWidget* parent)
    : QWidget(parent)
    , m_catalogue(catalogue)
    , m_graph(graph)
    , m_click(std::move(click)) {
    setObjectName("GraphPanel");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_canvas = new ProfileGraph(
        graph, MarginRule::Standard, [this] { return zoomMode(); }, this);
    m_canvas->setObjectName("pbGraph");
    m_canvas->setMinimumSize(200, 100);
    // The canvas's own window changes are passed on as this panel's signal, so listeners connect
    // only to the panel.
    connect(m_canvas, &ProfileGraph::windowChanged, this, &GraphPanel::windowChanged);
    // Stretch 1 gives the canvas all the spare width beside the buttons.
    row->addWidget(m_canvas, 1);

    // Two rows, so that the buttons fit beside the low graph of a small screen.
    auto* buttons = new QGridLayout();
    buttons->setSpacing(4);
    m_zoomIn = addButton("sbZoomIn", true);
    m_zoomIn->setIcon(consoleIcon(ConsoleIcon::ZoomIn));
    m_zoomOut = addButton("sbZoomOut", true);
    m_zoomOut->setIcon(consoleIcon(ConsoleIcon::ZoomOut));
    m_fullView = addButton("sbFullView", false);
    m_fullView->setIcon(consoleIcon(ConsoleIcon::FullView));
    buttons->addWidget(m_zoomIn, 0, 0);
    buttons->addWidget(m_zoomOut, 0, 1);
    buttons->addWidget(m_fullView, 1, 0);
    // The empty third row takes the spare height, which keeps the buttons at the top.
    buttons->setRowStretch(2, 1);
    row->addLayout(buttons);

    // Down, a zoom button releases the other.
    connect(m_zoomIn, &QToolButton::toggled, this, [this](bool down) {
        if (down)
            m_zoomOut->setChecked(false);
    });
    connect(m_zoomOut, &QToolButton::toggled, this, [this](bool down) {
        if (down)
            m_zoomIn->setChecked(false);
    });
    connect(m_fullView, &QToolButton::clicked, this, &GraphPanel::sbFullViewClick);
    // Sets the first visibility and enabled state from the graph as it is now.
    refresh();
}

QToolButton* GraphPanel::addButton(const char* name, bool checkable) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setCheckable(checkable);
    button->setProperty("role", "graphButton");
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setFocusPolicy(Qt::NoFocus);
    // Every graph button, checkable or not, runs the console's click on a tap.
    connect(button, &QToolButton::clicked, this, [this] { m_click(); });
    return button;
}

void GraphPanel::relabel() {
    const auto hint = [this](QToolButton* button, const TextPair& text) {
        button->setToolTip(qtext(m_catalogue, text));
        button->setStatusTip(button->toolTip());
    };
    hint(m_zoomIn, texts::graph::kHintZoomIn);
    hint(m_zoomOut, texts::graph::kHintZoomOut);
    hint(m_fullView, texts::graph::kHintFullView);
}

void GraphPanel::refresh() {
    const bool offered = m_graph.telemetryView();
    if (!offered)
        releaseZoom();
    for (QToolButton* button : {m_zoomIn, m_zoomOut, m_fullView})
        button->setVisible(offered);
    // Full view is enabled only while the graph has a layer, and sbFullViewClick checks this
    // again.
    m_fullView->setEnabled(m_graph.hasLayer());
}

void GraphPanel::releaseZoom() {
    m_zoomIn->setChecked(false);
    m_zoomOut->setChecked(false);
}

void GraphPanel::sbFullViewClick() {
    if (!m_graph.hasLayer())
        return;
    m_graph.showFullView();
    emit windowChanged();
}

std::optional<ZoomDirection> GraphPanel::zoomMode() const {
    // If both zoom buttons were down, zoom in would win, though the toggled handlers keep that
    // from happening.
    if (m_zoomIn->isChecked())
        return ZoomDirection::In;
    if (m_zoomOut->isChecked())
        return ZoomDirection::Out;
    return std::nullopt;
}

} // namespace krn
