#pragma once

#include "run/upload/HttpPoster.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

class QNetworkReply;

namespace krn {

// The upload's HTTP client: one asynchronous POST at a time on the thread that owns it, so the
// console never waits for the server. A post without an answer after the time-out is aborted
// and told as unanswered; certificate errors are never ignored and redirections are not
// followed (a form posted elsewhere would lose its body), so they are told as the server's
// status. The answer's text is read and not used.
class QtHttpPoster final : public QObject, public HttpPoster {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTimeout{10'000};

    explicit QtHttpPoster(std::chrono::milliseconds timeout = kTimeout, QObject* parent = nullptr);
    // A post on its way is aborted without being answered.
    ~QtHttpPoster() override;
    QtHttpPoster(const QtHttpPoster&) = delete;
    QtHttpPoster& operator=(const QtHttpPoster&) = delete;

    void post(const std::string& url, const std::string& body, Answered answered) override;

    // The proxy the posts go through; by default the application's.
    void setProxy(const QNetworkProxy& proxy) { m_manager.setProxy(proxy); }

private:
    void finished();

    QNetworkAccessManager m_manager;
    QTimer m_deadline;
    QPointer<QNetworkReply> m_reply;
    Answered m_answered;
    bool m_timedOut = false;
};

} // namespace krn
