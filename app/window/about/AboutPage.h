// The 关于我们 page: the program's name and version, its web site, contact
// and support, and what this version brings.
#pragma once

#include "Page.h"
#include "UserOutlets.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace lunova::app {

class ClickLabel;

class AboutPage : public Page {
    Q_OBJECT

public:
    // The links open through `outlets`.
    explicit AboutPage(UserOutlets outlets, QWidget* parent = nullptr);

    void FitToFont() override;

    // The version the links carry: the one the page shows.
    QString SoftwareVersion() const;
    void OpenOfficialSite();
    void OpenSupport();

    QGroupBox* aboutGroup;
    QLabel* nameLabel;
    QLabel* versionLabel;
    QLineEdit* versionText;
    ClickLabel* siteLink;
    QLabel* contactLabel;
    ClickLabel* supportLink;
    QPlainTextEdit* releaseNotes;

private:
    UserOutlets outlets_;
};

}  // namespace lunova::app
