#pragma once

#include "core/MessageCatalogue.h"
#include "core/MessageLog.h"
#include "link/supervision/FurnaceSearch.h"
#include "link/supervision/LinkSession.h"
#include "link/supervision/PortDialog.h"
#include "link/supervision/PortOpener.h"

namespace krn {

// The operator's pick of the port (`ManualSelectPort`): shows the port dialog and acts on how it
// was closed. The dialog window is the user interface's; this is what its outcomes do.
class ManualPortSelection {
public:
    ManualPortSelection(PortDialog& dialog, PortOpener& opener, FurnaceSearch& search,
                        LinkSession& session, MessageLog& log, const MessageCatalogue& catalogue);

    // Ok: the open link is closed and the chosen port opened (a search in progress is ended, so
    // it cannot take the chosen port for one of its own). Cancel: logged, and the main console
    // shows its port list instead. Abort: the search found the furnace; nothing more.
    PortDialogResult ManualSelectPort();
    // The menu item "Выбор порта"; the standard console and the welcome screen log it first.
    PortDialogResult mmPortClick(bool logLine);

private:
    PortDialog& m_dialog;
    PortOpener& m_opener;
    FurnaceSearch& m_search;
    LinkSession& m_session;
    MessageLog& m_log;
    const MessageCatalogue& m_catalogue;
};

} // namespace krn
