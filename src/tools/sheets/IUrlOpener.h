#pragma once

#include <QUrl>

// Opens an address for the user (a browser page). Kept behind an interface so that tests
// record the address instead of opening anything. Called on the main thread.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // True when the address was handed to something that opens it.
    virtual bool Open(const QUrl& url) = 0;
};
