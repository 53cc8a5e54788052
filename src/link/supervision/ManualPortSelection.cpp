/*
 * Runs the port dialog and applies its result to the search, the session flags and the link.
 * mmPortClick only adds an optional log line before taking the same path.
 */
#include "link/supervision/ManualPortSelection.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/SupervisionTexts.h"

namespace krn {

ManualPortSelection::ManualPortSelection(PortDialog& dialog, PortOpener& opener,
                                         FurnaceSearch& search, LinkSession& session,
                                         MessageLog& log, const MessageCatalogue& catalogue)
    : m_dialog(dialog)
    , m_opener(opener)
    , m_search(search)
    , m_session(session)
    , m_log(log)
    , m_catalogue(catalogue) {}

PortDialogResult ManualPortSelection::ManualSelectPort() {
    const PortChoice choice = m_dialog.exec();
    switch (choice.result) {
    case PortDialogResult::Ok:
        m_session.reconnecting = false;
        // Cancelling before opening means the search's listener has already heard its outcome when
        // the chosen port opens.
        m_search.cancel();
        m_session.portListShown = false;
        m_opener.openComPort(choice.port);
        break;
    case PortDialogResult::Cancel:
        m_log.add(" " + m_catalogue.str(texts::supervision::kPortNotSelected));
        m_session.portListShown = true;
        break;
    case PortDialogResult::Abort:
        break;
    }
    // Every result clears the warned flag, so the next lost link logs its notice again.
    m_session.lostLinkWarned = false;
    return choice.result;
}

PortDialogResult ManualPortSelection::mmPortClick(bool logLine) {
    if (logLine)
        m_log.add(" " + m_catalogue.str(texts::link::kSettingPortManually));
    return ManualSelectPort();
}

} // namespace krn
