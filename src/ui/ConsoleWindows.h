#pragma once

#include "core/SoundPlayer.h"
#include "link/OperatorDialogs.h"
#include "ui/model/ConsoleModel.h"

#include <memory>

namespace krn {

class TFormWelcome;
class TForm1;
class TQForm;

// The three top-level windows, created in their fixed order (welcome, quick console, standard
// console), wired to each other and kept to the end of the application.
class ConsoleWindows {
public:
    // Throws FolderCreationError when the users or the log folder cannot be created.
    ConsoleWindows(ConsoleModel& model, OperatorDialogs& dialogs, SoundPlayer& sound);
    ~ConsoleWindows();

    TFormWelcome& welcome() { return *m_welcome; }
    TQForm& quick() { return *m_quick; }
    TForm1& console() { return *m_console; }

    // Shows the welcome window, maximised.
    void show();
    // The end of the application: the standard console's shutdown, once.
    void shutdown();

private:
    std::unique_ptr<TFormWelcome> m_welcome;
    std::unique_ptr<TQForm> m_quick;
    std::unique_ptr<TForm1> m_console;
};

} // namespace krn
