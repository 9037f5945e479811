/*
 * Opens store pages on a desktop: Open passes every address through DesktopAddress, which rewrites
 * store-app addresses to web ones, then hands the result to the desktop's URL handler.
 */
#include "engine/platform/DesktopStorePageOpener.h"

#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

namespace tintora {

std::string DesktopStorePageOpener::DesktopAddress(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (parsed.scheme() != QLatin1String("market") || parsed.host() != QLatin1String("details"))
        return url;
    const QString id = QUrlQuery(parsed).queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
    // Without an id there is no page to name, so the address stays as given.
    if (id.isEmpty())
        return url;
    QUrl web(QStringLiteral("https://play.google.com/store/apps/details"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), id);
    web.setQuery(query);
    return web.toString(QUrl::FullyEncoded).toStdString();
}

bool DesktopStorePageOpener::Open(const std::string& url) {
    const QUrl address(QString::fromStdString(DesktopAddress(url)), QUrl::StrictMode);
    // An address without a scheme, such as "details?id=x", is refused before the handler sees it.
    if (!address.isValid() || address.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(address);
}

} // namespace tintora
