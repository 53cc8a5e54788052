#include "ui/ConsoleWindows.h"

#include "ui/ConsoleStyle.h"
#include "ui/TForm1.h"
#include "ui/TFormWelcome.h"
#include "ui/TQForm.h"

namespace krn {

ConsoleWindows::ConsoleWindows(ConsoleModel& model, OperatorDialogs& dialogs, SoundPlayer& sound)
    : m_welcome(std::make_unique<TFormWelcome>(model, dialogs))
    , m_quick(std::make_unique<TQForm>(model, dialogs))
    , m_console(std::make_unique<TForm1>(model, dialogs, sound, *m_quick)) {
    TForm1* console = m_console.get();
    QObject::connect(m_welcome.get(), &TFormWelcome::standardModeRequested, console,
                     &TForm1::mmStandardModeClick);
    QObject::connect(m_welcome.get(), &TFormWelcome::languageRequested, console,
                     &TForm1::switchLanguage);
    QObject::connect(m_quick.get(), &TQForm::standardModeRequested, console,
                     &TForm1::mmStandardModeClick);
    QObject::connect(m_quick.get(), &TQForm::languageRequested, console, &TForm1::switchLanguage);
    QObject::connect(console, &TForm1::languageChanged, m_welcome.get(),
                     &TFormWelcome::ReLangWForm);
    QObject::connect(console, &TForm1::languageChanged, m_quick.get(), &TQForm::ReLanguage);
}

// The consoles go before the welcome window, in the reverse of their creation.
ConsoleWindows::~ConsoleWindows() {
    m_console.reset();
    m_quick.reset();
    m_welcome.reset();
}

void ConsoleWindows::show() {
    showMaximizedOnScreen(*m_welcome);
}

void ConsoleWindows::shutdown() {
    m_console->FormDestroy();
}

} // namespace krn
