/*
 * Posts the furnace status to the configured server once per period for a set number of minutes.
 * Forms that got no answer wait in a file-backed queue and are resent in order. Only one post is
 * in flight at a time, and m_sending records whether it is a fresh form, the queue's front, or a
 * queued form whose queue has since dropped entries. onSecondTick drives the timed posts from
 * run-state countdowns it only reads, as well as the retry countdown. Each answer returns through
 * answered, which delivers the form, keeps it, or gives up.
 */
#include "run/upload/TelemetryUpload.h"

#include "core/texts/UploadTexts.h"
#include "run/upload/UploadEndpoint.h"
#include "run/upload/UploadForm.h"

#include <utility>

namespace krn {

namespace t = texts::upload;

namespace {

constexpr int kSecondsPerMinute = 60;

// No answer worth keeping the form for: the server may take it later.
bool worthRetrying(int status) {
    return status == 0 || status == 408 || status == 429 || (status >= 500 && status <= 599);
}

bool isSuccess(int status) {
    return status >= 200 && status <= 299;
}

} // namespace

TelemetryUpload::TelemetryUpload(const UploadParts& parts)
    : m_parts(parts)
    , m_queue(parts.queueFile) {}

// A callback that arrives later checks this flag through a weak pointer, so an answer after
// destruction is ignored.
TelemetryUpload::~TelemetryUpload() {
    *m_alive = false;
}

bool TelemetryUpload::start(std::uint32_t periodSeconds, std::uint32_t minutes) {
    if (!uploadUrl(m_parts.serverSetting())) {
        m_parts.dialogs.show({.caption = m_parts.catalogue.str(t::kNoServerCaption),
                              .text = m_parts.catalogue.str(t::kNoServer),
                              .icon = DialogIcon::Warning});
        return false;
    }
    // A restart logs the end of the earlier upload first. With minutes set to 0 nothing is posted,
    // and the next tick ends the upload as the program's end.
    if (m_active)
        end(t::kEndRestarted);
    RunState& run = m_parts.run;
    run.uploadSecondsLeft = minutes * kSecondsPerMinute;
    run.uploadTickSeconds = 0;
    m_period = periodSeconds;
    m_active = true;
    log(t::kLogStarted, std::to_string(periodSeconds) + " / " + std::to_string(minutes));
    if (run.uploadSecondsLeft != 0)
        postDue();
    m_lastSecondsLeft = run.uploadSecondsLeft;
    return true;
}

void TelemetryUpload::stop() {
    m_parts.run.uploadSecondsLeft = 0;
    if (m_active)
        end(t::kEndStopped);
}

void TelemetryUpload::onSecondTick() {
    const RunState& run = m_parts.run;
    // A previous count of 1 means the time ran out. Reaching zero any other way counts as the
    // program's end.
    if (m_active && run.uploadSecondsLeft == 0)
        end(m_lastSecondsLeft == 1 ? t::kEndTimeUp : t::kEndProgram);
    else if (m_active && run.uploadTickSeconds == 0)
        postDue();
    m_lastSecondsLeft = run.uploadSecondsLeft;

    if (m_sending != Sending::Nothing || m_queue.empty())
        return;
    // m_retryIn starts at kRetrySeconds, so the queue's front is resent on the kRetrySeconds-th
    // tick.
    if (m_retryIn > 1) {
        --m_retryIn;
        return;
    }
    sendQueued();
}

// The posting step: the next post's countdown starts now, whatever becomes of this one.
void TelemetryUpload::postDue() {
    m_parts.run.uploadTickSeconds = m_period;
    std::string body = formBody(uploadFields(m_parts.status, m_parts.selection()));
    // When nothing is waiting, the form goes out at once, and a copy stays in m_freshBody with its
    // time in case it must be queued later.
    if (m_sending == Sending::Nothing && m_queue.empty()) {
        m_freshBody = std::move(body);
        m_freshTaken = m_parts.clock.localNow();
        send(m_freshBody, Sending::Fresh);
        return;
    }
    // Sent after the forms before it: it carries the time it was taken.
    enqueue(withStateTime(std::move(body), m_parts.clock.localNow()));
    if (m_sending == Sending::Nothing)
        sendQueued();
}

void TelemetryUpload::sendQueued() {
    m_retryIn = kRetrySeconds;
    send(m_queue.front(), Sending::Queued);
}

void TelemetryUpload::send(const std::string& body, Sending what) {
    const std::optional<std::string> url = uploadUrl(m_parts.serverSetting());
    m_sending = what;
    // Without a URL the answer comes at once as status 0, so the form is kept and retried like a
    // lost connection.
    if (!url) {
        answered({.status = 0, .error = m_parts.catalogue.str(t::kNoServerError)});
        return;
    }
    m_parts.poster.post(*url, body,
                        [this, alive = std::weak_ptr<bool>(m_alive)](const HttpAnswer& answer) {
                            const auto upload = alive.lock();
                            if (upload && *upload)
                                answered(answer);
                        });
}

void TelemetryUpload::answered(const HttpAnswer& answer) {
    // Example: 200 counts as delivered, 503 or 0 keeps the form for a retry, and 404 drops it and
    // ends the upload.
    if (isSuccess(answer.status))
        delivered();
    else if (worthRetrying(answer.status))
        unanswered(answer.status == 0 ? answer.error : "HTTP " + std::to_string(answer.status));
    else
        refused(answer.status);
}

void TelemetryUpload::delivered() {
    const Sending sent = std::exchange(m_sending, Sending::Nothing);
    // A Dropped send pops nothing, because the queue dropped forms while it was in flight.
    if (sent == Sending::Queued)
        m_queue.popFront();
    if (std::exchange(m_serverLost, false))
        log(t::kLogServerBack);
    if (!m_queue.empty())
        sendQueued();
}

void TelemetryUpload::unanswered(const std::string& reason) {
    const Sending sent = std::exchange(m_sending, Sending::Nothing);
    // A queued form stays at the front to be resent. Only a fresh form needs queuing, and it keeps
    // the time it was first taken.
    if (sent == Sending::Fresh)
        enqueue(withStateTime(std::move(m_freshBody), m_freshTaken));
    m_retryIn = kRetrySeconds;
    // The loss is logged once per outage, and delivered logs the server's return.
    if (!std::exchange(m_serverLost, true))
        log(t::kLogServerLost, reason);
}

void TelemetryUpload::refused(int status) {
    const Sending sent = std::exchange(m_sending, Sending::Nothing);
    if (sent == Sending::Queued)
        m_queue.popFront();
    m_retryIn = kRetrySeconds;
    log(t::kLogRefused, "HTTP " + std::to_string(status));
    // The server answers: it is not lost, it only refuses.
    m_serverLost = false;
    if (m_active) {
        m_parts.run.uploadSecondsLeft = 0;
        end(t::kEndRefused);
    }
}

void TelemetryUpload::enqueue(std::string body) {
    const std::size_t dropped = m_queue.push(std::move(body));
    if (dropped != 0) {
        if (m_sending == Sending::Queued)
            m_sending = Sending::Dropped;
        log(t::kLogQueueFull);
    }
    if (!m_queue.stored())
        log(t::kLogQueueNotWritten, m_queue.file().string());
}

void TelemetryUpload::end(const TextPair& reason) {
    m_active = false;
    log(t::kLogEnded, m_parts.catalogue.str(reason));
}

void TelemetryUpload::log(const TextPair& text, const std::string& detail) {
    m_parts.log.add(m_parts.catalogue.str(text) + detail);
}

} // namespace krn
