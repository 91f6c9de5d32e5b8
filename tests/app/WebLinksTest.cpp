// The four web links: their addresses, built from the version text at the
// moment of the click, and the hosts the About page shows.
#include "WindowHarness.h"

#include "ClickLabel.h"
#include "WebLinks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

using lunova::app::OfficialHost;
using lunova::app::SupportHost;
using lunova::testing::WindowHarness;

namespace {

void ClickControl(WindowHarness& h, const QString& name) {
    auto* control = h->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

}  // namespace

class WebLinksTest : public QObject {
    Q_OBJECT

private slots:
    void addresses_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("address");
        const QString version = QStringLiteral("1.04.20160112");
        QTest::newRow("在线版本") << "Button_Web"
                              << QStringLiteral("https://%1/Data/Dayvora/?qq=Lunova%2").arg(SupportHost(), version);
        QTest::newRow("软件升级") << "Button_Updata"
                              << QStringLiteral("https://%1/?qq=Lunova%2").arg(SupportHost(), version);
        QTest::newRow("官方网站") << "Label3" << QStringLiteral("https://%1/?qq=Lunova%2").arg(OfficialHost(), version);
        QTest::newRow("技术支持") << "Label5" << QStringLiteral("https://%1/?qq=Lunova%2").arg(SupportHost(), version);
    }
    void addresses() {
        QFETCH(QString, control);
        QFETCH(QString, address);
        WindowHarness h;
        QVERIFY(h.Show());
        ClickControl(h, control);
        QCOMPARE(h.urls, QList<QUrl>{QUrl(address)});
        QCOMPARE(h.urls.first().toString(QUrl::FullyEncoded), address);
        QCOMPARE(h.notices, QStringList{});
    }

    // Whatever is typed into the version box changes the value of qq and
    // nothing else of the address.
    void typedVersionChangesOnlyTheQueryValue_data() {
        QTest::addColumn<QString>("version");
        QTest::newRow("emptied") << "";
        QTest::newRow("edited") << "2.0";
        QTest::newRow("delimiters") << "1&qq=evil&x=1#top";
        QTest::newRow("path and host tricks") << "/../@evil.example.org:80/?";
        QTest::newRow("plus, percent and blanks") << "1+1 %20 %zz ";
        QTest::newRow("Chinese") << "版本一";
    }
    void typedVersionChangesOnlyTheQueryValue() {
        QFETCH(QString, version);
        WindowHarness h;
        QVERIFY(h.Show());
        h.About()->versionText->setText(version);
        for (const char* control : {"Button_Web", "Button_Updata", "Label3", "Label5"})
            ClickControl(h, QString::fromLatin1(control));
        QCOMPARE(h.urls.size(), 4);
        const QStringList paths = {QStringLiteral("/Data/Dayvora/"), QStringLiteral("/"), QStringLiteral("/"),
                                   QStringLiteral("/")};
        const QStringList hosts = {SupportHost(), SupportHost(), OfficialHost(), SupportHost()};
        for (int i = 0; i < 4; ++i) {
            const QUrl& url = h.urls[i];
            QVERIFY2(url.isValid(), qPrintable(url.errorString()));
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            QCOMPARE(url.host(), hosts[i]);
            QCOMPARE(url.userInfo(), QString());
            QCOMPARE(url.port(), -1);
            QCOMPARE(url.path(), paths[i]);
            QVERIFY(!url.hasFragment());
            const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
            QCOMPARE(items.size(), 1);
            QCOMPARE(items.first().first, QStringLiteral("qq"));
            QCOMPARE(items.first().second, QStringLiteral("Lunova") + version);
        }
        QCOMPARE(h->windowTitle(), QStringLiteral("Dayvora1.04.20160112"));
    }

    void aboutPageShowsTheHosts() {
        WindowHarness h;
        QVERIFY(h.About()->siteLink->text().startsWith(QStringLiteral("官方网站：")));
        QVERIFY(h.About()->siteLink->text().endsWith(QLatin1Char(' ') + OfficialHost()));
        QVERIFY(h.About()->supportLink->text().startsWith(QStringLiteral("技术支持：")));
        QVERIFY(h.About()->supportLink->text().endsWith(QLatin1Char(' ') + SupportHost()));
        QCOMPARE(h.About()->siteLink->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(h.About()->supportLink->cursor().shape(), Qt::PointingHandCursor);
    }
};

QTEST_MAIN(WebLinksTest)
#include "WebLinksTest.moc"
