/*
 * Assembles each address from its parts through QUrl. Only OfficialSite uses the official host;
 * the other links share the support host, where OnlineVersion has a path of its own.
 */
#include "WebLinks.h"

#include "Identity.h"

namespace lunova::app {

QString OfficialHost() { return QString::fromLatin1(kOfficialHost); }

QString SupportHost() { return QString::fromLatin1(kSupportHost); }

QUrl WebLinkUrl(WebLink link, const QString& versionText) {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(link == WebLink::OfficialSite ? OfficialHost() : SupportHost());
    url.setPath(link == WebLink::OnlineVersion ? QStringLiteral("/Data/Dayvora/") : QStringLiteral("/"));
    // Encoding comes before joining: version "1&2" becomes "Lunova1%262", so the ampersand cannot
    // start a second key.
    const QByteArray value = QUrl::toPercentEncoding(QStringLiteral("Lunova") + versionText);
    url.setQuery(QStringLiteral("qq=") + QString::fromLatin1(value), QUrl::StrictMode);
    return url;
}

}  // namespace lunova::app
