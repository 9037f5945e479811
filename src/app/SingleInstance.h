#pragma once
// SingleInstance: one window app per data folder. Two apps writing one saved record is a
// way to lose paintings, so a window start first claims its data folder: a lock file in
// the folder, held while the app runs, and a local socket among the user's runtime files,
// on which a later start asks the running one to bring its window to the front. Another
// data folder is another claim, so apps on different folders run side by side. Only window
// starts claim; the tour, the region check and reminder delivery do not. Main thread only.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QLocalServer;
class QLockFile;

namespace tintora {

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        Owner,       // this start holds the folder and listens for later starts
        Raised,      // another app holds the folder and was asked to show its window
        Unreachable, // another app holds the folder but does not answer
    };

    explicit SingleInstance(const std::string& dataFolder);
    ~SingleInstance() override;

    // Claims the folder, waiting up to `patienceMs` for an app that is starting or ending.
    Claim ClaimFolder(int patienceMs = 4000);
    // Called each time a later start on the same folder asks for the window.
    void SetRaiseHandler(std::function<void()> handler) { raise = std::move(handler); }

    // True when a window app holds `dataFolder` right now.
    static bool IsHeld(const std::string& dataFolder);

private:
    bool TryLock();
    bool AskOwnerToRaise() const;
    bool Listen();
    void Serve();

    QString folder;
    QString serverPath;
    std::unique_ptr<QLockFile> lock;
    QLocalServer* server = nullptr;
    std::function<void()> raise;
};

} // namespace tintora
