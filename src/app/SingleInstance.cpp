#include "app/SingleInstance.h"

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace tintora {

namespace {

constexpr const char* kLockName = "instance.lock";
constexpr QByteArrayView kRaiseRequest = "raise\n";
constexpr QByteArrayView kRaiseAnswer = "raised\n";

QString CanonicalFolder(const std::string& dataFolder) {
    const QString path = QString::fromStdString(dataFolder);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir(path).absolutePath() : canonical;
}

// A socket path is limited to about a hundred bytes, and a data folder may be longer: the
// socket is named by a digest of the folder, among the user's runtime files.
QString ServerPathFor(const QString& folder) {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    const QByteArray digest =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(20);
    return runtime + "/tintora-" + QString::fromLatin1(digest) + ".socket";
}

// The lock of a process that was killed, or has ended and waits to be reaped, is stale.
void RemoveStaleLock(QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    QString app;
    if (lock.getLockInfo(&pid, &host, &app) && host == QSysInfo::machineHostName() &&
        !FileUtil::IsProcessRunning(pid))
        lock.removeStaleLockFile();
}

} // namespace

SingleInstance::SingleInstance(const std::string& dataFolder)
    : folder(CanonicalFolder(dataFolder)), serverPath(ServerPathFor(folder)) {}

SingleInstance::~SingleInstance() {
    if (server)
        server->close();
    if (lock)
        lock->unlock();
}

bool SingleInstance::TryLock() {
    lock = std::make_unique<QLockFile>(QDir(folder).filePath(kLockName));
    lock->setStaleLockTime(0); // a running app holds its folder for as long as it runs
    if (lock->tryLock(0))
        return true;
    RemoveStaleLock(*lock);
    return lock->tryLock(0);
}

SingleInstance::Claim SingleInstance::ClaimFolder(int patienceMs) {
    // The owner may be starting (locked, not yet listening) or ending (listening no more,
    // lock not yet gone): both settle within moments, so keep trying until the deadline.
    const QDeadlineTimer deadline(patienceMs);
    while (true) {
        if (TryLock()) {
            Listen(); // without a socket later starts wait and give up; this one still runs
            return Claim::Owner;
        }
        lock.reset();
        if (AskOwnerToRaise())
            return Claim::Raised;
        if (deadline.hasExpired())
            return Claim::Unreachable;
        QThread::msleep(100);
    }
}

bool SingleInstance::AskOwnerToRaise() const {
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(kRaiseRequest.data(), kRaiseRequest.size());
    if (!socket.waitForBytesWritten(1000))
        return false;
    // The owner answers from its main loop; a busy owner still has the request queued.
    while (socket.bytesAvailable() < kRaiseAnswer.size() && socket.waitForReadyRead(3000)) {
    }
    if (!socket.readAll().startsWith(kRaiseAnswer.data()))
        Log::Warning("The app on this data folder took the request without answering");
    return true;
}

bool SingleInstance::Listen() {
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file left at this path is a crashed owner's.
    QLocalServer::removeServer(serverPath);
    if (!server->listen(serverPath)) {
        Log::Warning("Cannot listen for later starts at " + serverPath.toStdString() + ": " +
                     server->errorString().toStdString());
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::Serve);
    return true;
}

void SingleInstance::Serve() {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kRaiseRequest.toByteArray()) {
                Log::Info("A second start on this data folder: showing the window");
                if (raise)
                    raise();
                socket->write(kRaiseAnswer.data(), kRaiseAnswer.size());
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::IsHeld(const std::string& dataFolder) {
    QLockFile probe(QDir(CanonicalFolder(dataFolder)).filePath(kLockName));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    qint64 pid = 0;
    QString host;
    QString app;
    return probe.getLockInfo(&pid, &host, &app) &&
           (host != QSysInfo::machineHostName() || FileUtil::IsProcessRunning(pid));
}

} // namespace tintora
