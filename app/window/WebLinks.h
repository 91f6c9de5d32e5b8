// The maker's web pages that the window opens, each address carrying the
// version text as the value of its query key `qq`.
#pragma once

#include <QString>
#include <QUrl>

namespace lunova::app {

enum class WebLink {
    OnlineVersion,    // 在线版本
    SoftwareUpgrade,  // 软件升级
    OfficialSite,     // 官方网站
    TechnicalSupport, // 技术支持
};

// The two hosts are build settings (LUNOVA_OFFICIAL_HOST, LUNOVA_SUPPORT_HOST,
// written into Identity.h).
QString OfficialHost();
QString SupportHost();

// https://<host><path>?qq=Lunova<version>. The version text is percent-encoded,
// so whatever it holds changes the value of qq and nothing else of the address.
QUrl WebLinkUrl(WebLink link, const QString& versionText);

}  // namespace lunova::app
