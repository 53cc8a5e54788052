/*
 * Shows the flask notice once per pressing run: operationTick returns unless a pressing run is in
 * zone 5 and the notice is still unshown. It then logs the notice, shows it, and raises
 * ContinuePressing only once the box is closed.
 */
#include "run/PressingFlaskNotice.h"

#include "core/texts/LinkTexts.h"
#include "core/texts/SupervisionTexts.h"

namespace krn {

PressingFlaskNotice::PressingFlaskNotice(FurnaceLink& link, RunState& run, OperatorDialogs& dialogs,
                                         MessageLog& log, const MessageCatalogue& catalogue,
                                         RequestNotifier& notifier)
    : m_link(link)
    , m_run(run)
    , m_dialogs(dialogs)
    , m_log(log)
    , m_catalogue(catalogue)
    , m_notifier(notifier) {}

void PressingFlaskNotice::operationTick() {
    // flaskNoticeShown is cleared by RunControl::PrepareStartProg, which makes the notice once per
    // run rather than once per program.
    if (!m_run.has(PressingRun) || m_link.status().zone != kPressingZone || m_run.flaskNoticeShown)
        return;
    // Marked before the box: ticks keep coming while it is open.
    m_run.flaskNoticeShown = true;
    const std::string notice = m_catalogue.str(texts::supervision::kInstallFlask);
    m_log.add(notice);
    m_dialogs.show({m_catalogue.str(texts::link::kAttention), notice, DialogIcon::Information,
                    DialogButtons::Ok, DialogAnswer::Ok});
    m_link.raise(Request::ContinuePressing);
    m_notifier.requestRaised();
}

} // namespace krn
