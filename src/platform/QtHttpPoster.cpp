/*
 * Runs a form POST through a QNetworkAccessManager, using a single-shot timer as the deadline.
 * post stores the callback, sends the request and starts the timer. When the deadline fires it
 * aborts the reply, which still finishes, so finished() is the only place that hands an answer to
 * the callback, either as a status code or as an error text.
 */
#include "platform/QtHttpPoster.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <utility>

namespace krn {

QtHttpPoster::QtHttpPoster(std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent) {
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(timeout);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // The flag is set before the abort, so the finished call that follows reports a time-out
        // rather than the abort's own error.
        m_timedOut = true;
        if (m_reply)
            m_reply->abort();
    });
}

QtHttpPoster::~QtHttpPoster() {
    m_deadline.stop();
    if (m_reply) {
        // Disconnecting first keeps the abort's finished signal from reaching finished(), so the
        // pending callback is never called.
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

void QtHttpPoster::post(const std::string& url, const std::string& body, Answered answered) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    m_answered = std::move(answered);
    m_timedOut = false;
    m_reply = m_manager.post(request, QByteArray::fromStdString(body));
    connect(m_reply, &QNetworkReply::finished, this, &QtHttpPoster::finished);
    m_deadline.start();
}

void QtHttpPoster::finished() {
    m_deadline.stop();
    // The member is cleared before the callback so that the callback can start a new post.
    // deleteLater keeps the reply valid while it is read below.
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->isOpen())
        reply->readAll();
    HttpAnswer answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status is used only when the deadline did not fire. Because redirects are not followed,
    // a redirect arrives here as its 3xx status.
    if (status.isValid() && !m_timedOut)
        answer.status = status.toInt();
    else
        answer.error = m_timedOut ? std::string("time-out") : reply->errorString().toStdString();
    // The answer may post the next form at once.
    std::exchange(m_answered, nullptr)(answer);
}

} // namespace krn
