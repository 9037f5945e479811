/*
 * Answers HTTP requests on the loopback address with a status and body fixed beforehand, and
 * records the requested paths. Everything runs through Qt signals on the thread that made the
 * server, so that thread's event loop must run while a request is open. The body goes out at once
 * or one byte per timer tick.
 */
#include "LocalHttpServer.h"

#include "TestApplication.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

LocalHttpServer::LocalHttpServer() {
    EnsureTestApplication();
    // Port 0 lets the system pick a free port, so tests do not clash.
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QTcpServer::newConnection, [this] { Serve(); });
}

void LocalHttpServer::Respond(int newStatus, const QByteArray& newBody) {
    status = newStatus;
    body = newBody;
}

QString LocalHttpServer::BaseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
}

void LocalHttpServer::Serve() {
    // Several connections may be waiting by the time the signal is handled, so the loop takes them
    // until none is left.
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        // Shared with the handler below, so the text gathered so far survives from one readyRead
        // to the next.
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            // A request may arrive in pieces; the blank line marks the end of its headers.
            if (!request->contains("\r\n\r\n")) {
                return;
            }
            // "GET /a?b=1 HTTP/1.1" splits into three parts, and the second is the target.
            const QList<QByteArray> requestLine = request->left(request->indexOf("\r\n")).split(' ');
            targets.append(QString::fromUtf8(requestLine.value(1)));
            // When the length is left out, closing the connection is what tells the client that
            // the body has ended.
            socket->write(
                "HTTP/1.1 " + QByteArray::number(status) + " Answer\r\n" +
                "Content-Type: text/csv; charset=utf-8\r\n" +
                (sendLength ? "Content-Length: " + QByteArray::number(body.size()) + "\r\n" : QByteArray()) +
                "Connection: close\r\n\r\n");
            if (trickleMs == 0) {
                socket->write(body);
                // Pending bytes are still written before the socket closes.
                socket->disconnectFromHost();
                return;
            }
            // Owned by the socket, so a client that hangs up early ends the dripping too.
            auto* drip = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(0);
            QObject::connect(drip, &QTimer::timeout, socket, [this, socket, drip, sent] {
                // The body is read again at each tick, so it must not be replaced while a reply is
                // running.
                if (*sent == body.size()) {
                    drip->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(body.mid((*sent)++, 1));
            });
            drip->start(trickleMs);
        });
    }
}
