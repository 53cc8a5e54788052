/*
 * Sets the console's look for the whole application: the Fusion style, a 10-point font, a palette
 * and one style sheet. The sheet's rules pick widgets by class, object name or dynamic property
 * (role, accent, outOfRange, functionKey). Colours kept as 0x00BBGGRR integers go through
 * colorFromBgr. paintBackground gives one named window its own background, and
 * showMaximizedOnScreen sizes a window to its screen's work area before maximising it.
 */
#include "ui/ConsoleStyle.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

namespace krn {

// The low byte is red and the third byte blue, and the top byte is ignored: 0x00332211 gives red
// 0x11, green 0x22, blue 0x33.
QColor colorFromBgr(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

void paintBackground(QWidget& window, std::uint32_t bgr) {
    // The selector names the window's object name, so the rule matches that widget and not its
    // children. Setting it replaces any style sheet the window itself had, but the application's
    // sheet still applies beneath it.
    window.setStyleSheet(QStringLiteral("*#%1 { background: %2; }")
                             .arg(window.objectName(), colorFromBgr(bgr).name()));
}

// Colours: the console background is the light blue the furnace consoles have always used
// (0xFFF7EA as a 0x00BBGGRR value); surfaces are white, the accent a calm deep blue.
QString consoleStyleSheet() {
    // A raw string literal, so quotes and braces need no escaping. Selectors such as [role="note"]
    // or [outOfRange="true"] match dynamic properties, and Qt evaluates them when a widget is
    // polished. A property changed later therefore shows only after the widget is polished again.
    // The 40 to 48 px minimum heights and widths keep controls large enough to touch.
    return QStringLiteral(R"(
* { color: #1b2a38; }
QMainWindow, QDialog { background: #eaf7ff; }
QMenuBar { background: #ffffff; border-bottom: 1px solid #c6dbea; padding: 2px 6px; }
QMenuBar::item { padding: 8px 14px; border-radius: 6px; background: transparent; }
QMenuBar::item:selected { background: #d9ecf9; }
QMenuBar::item:disabled { color: #9aabb8; }
QMenu { background: #ffffff; border: 1px solid #bcd3e4; padding: 6px; }
QMenu::item { padding: 9px 32px 9px 28px; border-radius: 6px; }
QMenu::item:selected { background: #d9ecf9; color: #0d3b5e; }
QMenu::item:disabled { color: #9aabb8; }
QMenu::separator { height: 1px; background: #dbe7f0; margin: 5px 10px; }
QToolBar { background: #ffffff; border: none; border-bottom: 1px solid #c6dbea; padding: 4px 8px;
           spacing: 4px; }
QToolBar::separator { width: 1px; background: #dbe7f0; margin: 8px 6px; }
QToolButton { border: 1px solid transparent; border-radius: 8px; padding: 3px 6px;
              min-width: 44px; min-height: 44px; }
QToolButton:hover { background: #e6f3fc; border-color: #bcd6ea; }
QToolButton:pressed, QToolButton:checked { background: #cfe5f6; border-color: #9cc3de; }
QToolButton:disabled { color: #9aabb8; }
QToolButton[role="graphButton"] { min-width: 40px; min-height: 40px; padding: 1px; }
QToolButton#languageButton { min-width: 40px; min-height: 40px; padding: 0 10px;
                             border: 1px solid #bcd3e4; background: #f4f9fd; font-weight: 600; }
QToolButton#languageButton:checked { background: #1f6fb2; border-color: #1a5e98; color: #ffffff; }
QPushButton { min-height: 44px; padding: 0 20px; border-radius: 8px; border: 1px solid #9fc2dc;
              background: #ffffff; font-weight: 600; }
QPushButton:hover { background: #eef7fd; }
QPushButton:pressed { background: #d3e8f7; }
QPushButton:disabled { color: #9aabb8; border-color: #cfdde8; background: #f3f7fa; }
QPushButton[accent="true"] { background: #1f6fb2; border-color: #1a5e98; color: #ffffff; }
QPushButton[accent="true"]:hover { background: #2579c0; }
QPushButton[accent="true"]:pressed { background: #195b93; }
QPushButton[accent="true"]:disabled { color: #9aabb8; border-color: #cfdde8; background: #f3f7fa; }
QGroupBox { border: 1px solid rgba(27, 42, 56, 0.22); border-radius: 8px; margin-top: 12px;
            padding: 12px 6px 6px 6px; font-weight: 600; }
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 10px;
                   padding: 1px 6px; background: #ffffff; border: 1px solid rgba(27, 42, 56, 0.22);
                   border-radius: 5px; }
QGroupBox QLabel { font-weight: normal; }
QLineEdit { min-height: 38px; border: 1px solid #a9c4d8; border-radius: 6px; padding: 0 8px;
            background: #ffffff; selection-background-color: #1f6fb2;
            lineedit-password-character: 42; }
QLineEdit:focus { border: 2px solid #1f6fb2; padding: 0 7px; }
QLineEdit:disabled { background: rgba(255, 255, 255, 0.55); color: #7d8e9b; border-color: #c3d3df; }
QLineEdit[outOfRange="true"] { background: #ffe1dc; border: 2px solid #c62828; padding: 0 7px; }
QListWidget { background: #ffffff; border: 1px solid #b9d0e0; border-radius: 8px; padding: 4px; }
QListWidget::item { min-height: 40px; padding: 0 8px; border-radius: 6px; }
QListWidget::item:selected { background: #1f6fb2; color: #ffffff; }
QPlainTextEdit { background: #ffffff; border: 1px solid #b9d0e0; border-radius: 8px; padding: 4px;
                 selection-background-color: #1f6fb2; }
QFrame#welcomeCard { background: #ffffff; border: 1px solid #c6dbea; border-radius: 16px; }
QLabel#lblTitle { color: #1f4f75; letter-spacing: 1px; }
#EditTouchKeyboard QPushButton { min-height: 48px; padding: 0; font-size: 14pt; font-weight: normal;
                                 border-color: #b7cfe0; }
#EditTouchKeyboard QPushButton[functionKey="true"] { background: #e8f1f8; font-size: 11pt;
                                                     font-weight: 600; color: #24557a; }
#EditTouchKeyboard QPushButton:pressed { background: #1f6fb2; color: #ffffff; }
#EditTouchKeyboard QPushButton:checked { background: #cfe5f6; border-color: #1f6fb2; }
QLabel#lblCaption { color: #1f4f75; }
QDialog#TAddMass { background: #fbfdff; border: 1px solid #7fa9c8; }
QDialog#TFormTuneProg { border: 1px solid #7fa9c8; }
QLineEdit#edtMass { min-height: 48px; font-size: 16pt; }
QToolButton#btnInputKind { border: 1px solid #a9c4d8; border-radius: 6px; background: #f4f9fd; }
QLabel[role="panelTitle"] { font-weight: 700; color: #24557a; padding: 2px 0; }
QFrame#welcomeCard QPushButton { min-height: 48px; font-size: 12pt; }
QLabel[role="note"] { color: #5b6f80; }
QLabel[role="warning"] { color: #c0392b; }
QPushButton[role="link"] { border: none; background: transparent; color: #707070; text-decoration: underline; min-height: 40px; padding: 0 8px; }
QPushButton[role="link"]:hover { color: #0000ff; }
QLabel[role="unit"] { color: #41586b; }
QCheckBox { spacing: 10px; min-height: 40px; }
QCheckBox::indicator { width: 28px; height: 28px; }
QStatusBar { background: #ffffff; border-top: 1px solid #c6dbea; }
QStatusBar::item { border: none; border-right: 1px solid #d3e2ed; }
QStatusBar QLabel { padding: 4px 12px; color: #24394b; }
QToolTip { background: #c8ffdf; color: #1b2a38; border: 1px solid #8fc9a6; padding: 6px; font-size: 12pt; }
QScrollBar:vertical { background: #f1f6fa; width: 40px; margin: 0; border-radius: 6px; }
QScrollBar::handle:vertical { background: #bcd3e4; border-radius: 6px; min-height: 40px; }
QScrollBar:horizontal { background: #f1f6fa; height: 40px; margin: 0; border-radius: 6px; }
QScrollBar::handle:horizontal { background: #bcd3e4; border-radius: 6px; min-width: 40px; }
QScrollArea#ParameterScroll { background: transparent; border: none; }
QWidget#ParameterScrollContent { background: transparent; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }
)");
}

void showMaximizedOnScreen(QWidget& window) {
    // Setting the geometry to the work area first gives the window its full size even where
    // nothing acts on showMaximized. The check skips this step when the widget reports no screen.
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
}

void applyConsoleStyle() {
    // Fusion is a Qt style built on every platform, so the sheet below draws over the same base
    // everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font = QApplication::font();
    font.setPointSize(10);
    // The application font applies to widgets that set none of their own. Sheet rules with a
    // font-size, such as the touch keyboard's 14pt, override it for the widgets they match.
    QApplication::setFont(font);
    QPalette palette = QApplication::palette();
    // The same value the sheet writes as #eaf7ff for QMainWindow and QDialog. The palette also
    // covers widgets that no sheet rule names.
    palette.setColor(QPalette::Window, colorFromBgr(0xFFF7EA));
    // Matches the accent colour #1f6fb2 used for selections and accent buttons in the sheet.
    palette.setColor(QPalette::Highlight, QColor(0x1f, 0x6f, 0xb2));
    QApplication::setPalette(palette);
    // Applied last. For the widgets they match, sheet rules take precedence over the palette set
    // above.
    qApp->setStyleSheet(consoleStyleSheet());
}

} // namespace krn
