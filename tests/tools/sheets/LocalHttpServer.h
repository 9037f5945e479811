#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTcpServer>

// A tiny HTTP server on 127.0.0.1 for download tests: answers every GET with the status and
// body set last (at once or trickling), closes the connection, and records the request targets. Lives on the
// test's thread and answers only while that thread runs an event loop (as a blocking download does); stops
// listening when destroyed.
class LocalHttpServer {
public:
    LocalHttpServer();

    void Respond(int status, const QByteArray& body);
    // Later answers send their body a byte every `intervalMs` (0: all at once).
    void Trickle(int intervalMs) { trickleMs = intervalMs; }
    // Later answers give no Content-Length: the closed connection ends the body.
    void OmitLength() { sendLength = false; }
    QString BaseUrl() const;
    const QStringList& Targets() const { return targets; }

private:
    void Serve();

    QTcpServer server;
    int status = 200;
    QByteArray body;
    int trickleMs = 0;
    bool sendLength = true;
    QStringList targets;
};
