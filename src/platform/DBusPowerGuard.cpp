/*
 * Holds an org.freedesktop.ScreenSaver inhibition while the furnace link is open. keepAwake()
 * sends an asynchronous Inhibit and marks the request as in flight. inhibitAnswered() then either
 * stores the returned cookie or starts the refusal clock. release() clears the wish and sends
 * UnInhibit for a held cookie, and a reply that lands after release() is given back at once.
 * Together m_wanted, m_asking and m_cookie decide what each call does.
 */
#include "platform/DBusPowerGuard.h"

#include "core/texts/ConsoleTexts.h"
#include "core/texts/PowerTexts.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QString>

namespace krn {

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString objectPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString interfaceName = QStringLiteral("org.freedesktop.ScreenSaver");

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

DBusPowerGuard::DBusPowerGuard(const MessageCatalogue& catalogue, std::function<bool()> linked,
                               QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_catalogue(catalogue)
    , m_linked(std::move(linked))
    , m_bus(std::move(bus)) {}

DBusPowerGuard::~DBusPowerGuard() {
    release();
}

void DBusPowerGuard::keepAwake() {
    // A tick without a link gives a held inhibition back: the machine may sleep again.
    if (!m_linked || !m_linked()) {
        release();
        return;
    }
    m_wanted = true;
    // Only one request exists at a time: a held cookie or a request still on its way stops another
    // Inhibit, and without a bus connection nothing is sent.
    if (m_cookie || m_asking || !m_bus.isConnected())
        return;
    // The refusal timer runs from the last refusal until a success invalidates it. For example, a
    // refusal 20 s ago leaves 40 s of kRetryAfter before a tick may ask again.
    if (m_sinceRefusal.isValid() &&
        std::chrono::milliseconds(m_sinceRefusal.elapsed()) < kRetryAfter)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, objectPath, interfaceName,
                                                       QStringLiteral("Inhibit"));
    call << utf8(m_catalogue.text(texts::console::kAppTitle))
         << utf8(m_catalogue.text(texts::power::kEepAwakeReason));
    m_asking = true;
    // The watcher is parented to this object and freed with deleteLater() in inhibitAnswered(), so
    // each request's watcher lives exactly until its answer is handled.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DBusPowerGuard::inhibitAnswered);
}

void DBusPowerGuard::inhibitAnswered(QDBusPendingCallWatcher* watcher) {
    watcher->deleteLater();
    m_asking = false;
    const QDBusPendingReply<quint32> reply = *watcher;
    if (reply.isError()) {
        m_sinceRefusal.start();
        return;
    }
    m_sinceRefusal.invalidate();
    m_cookie = reply.value();
    // Released while the request was on its way.
    if (!m_wanted)
        uninhibit();
}

void DBusPowerGuard::release() {
    m_wanted = false;
    uninhibit();
}

// Sent without waiting for an answer; the service also drops what a client held when the
// client leaves the bus.
void DBusPowerGuard::uninhibit() {
    if (!m_cookie)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, objectPath, interfaceName,
                                                       QStringLiteral("UnInhibit"));
    call << *m_cookie;
    m_bus.send(call);
    // The cookie is dropped without waiting for the service's answer, so a second release() or the
    // destructor sends nothing more.
    m_cookie.reset();
}

} // namespace krn
