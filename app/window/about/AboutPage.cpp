/*
 * Builds a page of fixed captions, a read-only version field, two clickable links and the release
 * notes, all inside one group box. A click on a link reads the version from the field at that
 * moment, builds the address with WebLinkUrl and passes it to the openUrl outlet given at
 * construction.
 */
#include "AboutPage.h"

#include "ClickLabel.h"
#include "DesignPlace.h"
#include "Identity.h"
#include "WebLinks.h"

#include <QGroupBox>
#include <QLineEdit>

#include <algorithm>

namespace lunova::app {

namespace {

const QString kOfficialSiteName = QStringLiteral("Lunova官方网站");
const QString kSupportSiteName = QStringLiteral("Lunova技术支持");
const QString kContactAddress = QStringLiteral("lunova@example.com");

}  // namespace

// The widgets are children of aboutGroup, which Qt deletes with the page, so the public pointers
// are valid only while the page lives. The captions stand 24 apart, from 56 down to 152, and the
// version field sits 4 above its caption's top.
AboutPage::AboutPage(UserOutlets outlets, QWidget* parent) : Page(parent), outlets_(std::move(outlets)) {
    aboutGroup = Named(new QGroupBox(this), "GroupBox2");
    FillingLayout(this, 0)->addWidget(aboutGroup);

    nameLabel = Placed(new QLabel(QStringLiteral("软件名称：Lunova"), aboutGroup), "Label1", 40, 56);
    versionLabel = Placed(new QLabel(QStringLiteral("软件版本："), aboutGroup), "Label2", 40, 80);
    versionText = Placed(new QLineEdit(kVersionText, aboutGroup), "Edit_SoftVer", 106, 76, 121, 21);
    versionText->setFrame(false);
    versionText->setReadOnly(true);
    versionText->setAccessibleName(QStringLiteral("软件版本"));
    siteLink = Placed(new ClickLabel(QStringLiteral("官方网站：") + kOfficialSiteName + QLatin1Char(' ') + OfficialHost(),
                                     aboutGroup),
                      "Label3", 40, 104);
    siteLink->setCursor(Qt::WhatsThisCursor);
    contactLabel = Placed(new QLabel(QStringLiteral("联系方式：") + kContactAddress, aboutGroup), "Label4", 40, 128);
    supportLink = Placed(new ClickLabel(QStringLiteral("技术支持：") + kSupportSiteName + QLatin1Char(' ') + SupportHost(),
                                        aboutGroup),
                         "Label5", 40, 152);
    supportLink->setCursor(Qt::PointingHandCursor);
    releaseNotes = Placed(ReadOnlyMemo(aboutGroup, "Memo1"), "Memo1", 40, 184, 777, 281);
    releaseNotes->setFrameShape(QFrame::NoFrame);
    releaseNotes->setPlainText(QStringLiteral("更新说明:\n1.更新了黄道吉日数据库\n2.优化了查询算法"));
    releaseNotes->setAccessibleName(QStringLiteral("更新说明"));

    connect(siteLink, &ClickLabel::clicked, this, &AboutPage::OpenOfficialSite);
    connect(supportLink, &ClickLabel::clicked, this, &AboutPage::OpenSupport);
}

void AboutPage::FitToFont() {
    // Must run first, since the move below reads the positions it leaves.
    PlaceTreeForFont(this);
    // The version stands after its caption, however wide the caption's font draws it.
    versionText->move(std::max(versionText->x(), versionLabel->geometry().right() + 1), versionText->y());
}

// Taken from the field, not from kVersionText, so the links follow whatever text the field holds.
QString AboutPage::SoftwareVersion() const { return versionText->text(); }

void AboutPage::OpenOfficialSite() { outlets_.openUrl(WebLinkUrl(WebLink::OfficialSite, SoftwareVersion())); }

void AboutPage::OpenSupport() { outlets_.openUrl(WebLinkUrl(WebLink::TechnicalSupport, SoftwareVersion())); }

}  // namespace lunova::app
