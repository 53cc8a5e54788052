/*
 * Serves HTTP on the loopback address for tests. accept takes each new connection, and read
 * gathers that socket's bytes until the head and its Content-Length body are complete. read then
 * records the request and hands the socket to answer, which replies from script. script and
 * requests are public, so a test fills the first before sending and checks the second afterwards.
 * Sockets are owned by the server as children, while m_sockets only watches them through QPointer
 * so close can abort the ones still alive.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <deque>
#include <vector>

namespace krn::test {

// A small HTTP server on 127.0.0.1 only: it keeps every complete request and answers each with
// the next reply of its script (200 at once when the script is used up), after the reply's
// delay or never.
class TestHttpServer final : public QObject {
public:
    // method and path come from the first line of the head; contentType and body stay empty when
    // the request has none.
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray contentType;
        QByteArray body;
    };
    struct Reply {
        int status = 200;
        int delayMs = 0; // negative: no answer at all
    };

    // Listens on `port` (0: any free port); false when it cannot.
    bool listen(quint16 port = 0) {
        // UniqueConnection lets listen be called again after close without each connection being
        // accepted twice.
        connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::accept,
                Qt::UniqueConnection);
        return m_server.listen(QHostAddress::LocalHost, port);
    }
    // Stops listening and drops every connection.
    void close() {
        m_server.close();
        // Sockets already deleted after disconnecting show up as null here and are skipped.
        for (const QPointer<QTcpSocket>& socket : m_sockets) {
            if (socket)
                socket->abort();
        }
        m_sockets.clear();
    }
    quint16 port() const { return m_server.serverPort(); }

    std::deque<Reply> script;
    std::vector<Request> requests;

private:
    void accept() {
        // Drains every pending connection, since one newConnection signal can stand for several.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // Parenting to the server makes the socket die with it even if it never disconnects.
            socket->setParent(this);
            m_sockets.emplace_back(socket);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // A dropped socket's half-read request goes away with its buffer.
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    }

    void read(QTcpSocket* socket) {
        // operator[] creates an empty buffer on a socket's first data, and bytes accumulate across
        // readyRead calls until a request is whole.
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        // Without the blank line the head is incomplete, so the bytes stay buffered for the next
        // readyRead.
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        Request request;
        qsizetype length = 0;
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> first = lines.front().trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        // Header names are compared in lower case, and a missing Content-Length leaves the body
        // length at 0.
        for (const QByteArray& line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            if (name == "content-type")
                request.contentType = value;
        }
        // For example, a 100-byte head, then \r\n\r\n and Content-Length 5, needs 109 bytes before
        // the request is taken.
        if (buffer.size() < headEnd + 4 + length)
            return;
        request.body = buffer.mid(headEnd + 4, length);
        // Only one request per connection is read; any bytes after its body are dropped with the
        // buffer.
        m_buffers.remove(socket);
        requests.push_back(request);
        answer(socket);
    }

    void answer(QTcpSocket* socket) {
        Reply reply;
        // An empty script leaves the default Reply, which is 200 with no delay.
        if (!script.empty()) {
            reply = script.front();
            script.pop_front();
        }
        // A negative delay leaves the request unanswered and the connection open until the client
        // or close drops it.
        if (reply.delayMs < 0)
            return;
        // The socket is held through a QPointer because it may disconnect and be deleted before a
        // delayed reply fires.
        QTimer::singleShot(reply.delayMs, this, [socket = QPointer<QTcpSocket>(socket), reply] {
            if (!socket)
                return;
            // Every reply carries the same two-byte body and Connection: close; only the status
            // code varies.
            socket->write("HTTP/1.1 " + QByteArray::number(reply.status) +
                          " X\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    std::vector<QPointer<QTcpSocket>> m_sockets;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace krn::test
