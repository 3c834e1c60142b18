#include "app/updates/Updater.h"
#include "app/updates/UpdateResultDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace qm {
namespace {

// A one-page HTTP server on the loopback address.
class FeedServer {
public:
    FeedServer(QByteArray status, QByteArray body) : status_(std::move(status)), body_(std::move(body))
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request_ += socket->readAll();
                    if (!request_.contains("\r\n\r\n"))
                        return;
                    socket->write("HTTP/1.1 " + status_ + "\r\nContent-Type: application/rss+xml\r\nContent-Length: " +
                                  QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/appcast.xml").arg(server_.serverPort())); }
    const QByteArray& request() const { return request_; }

private:
    QTcpServer server_;
    QByteArray status_, body_, request_;
};

const QByteArray kFeed = R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:up="http://example.org/update">
  <channel>
    <title>Quillmarrow</title>
    <item><title>Version 1.2</title><up:version>1.2</up:version>
      <enclosure url="https://example.org/q-1.2.tar.gz" length="10" type="application/octet-stream"/></item>
    <item><title>Version 1.10</title><link>https://example.org/q-1.10</link><enclosure version="1.10"/></item>
    <item><title>No version</title><link>https://example.org/none</link></item>
  </channel>
</rss>)";

TEST(UpdateFeed, ReadsItemsAndComparesVersionsNumerically)
{
    const auto items = parseUpdateFeed(kFeed);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[0], (UpdateFeedItem{"Version 1.2", "1.2", "https://example.org/q-1.2.tar.gz"}));
    EXPECT_EQ((*items)[1], (UpdateFeedItem{"Version 1.10", "1.10", "https://example.org/q-1.10"}));

    EXPECT_LT(compareVersions("1.2", "1.10"), 0);
    EXPECT_EQ(compareVersions("1.0", "1.0.0"), 0);
    EXPECT_GT(compareVersions("2", "1.99.99"), 0);
    EXPECT_EQ(newestUpdate(*items, "1.0.0")->version, "1.10");
    EXPECT_FALSE(newestUpdate(*items, "1.10"));
    EXPECT_FALSE(newestUpdate(*items, "3.0"));
}

TEST(UpdateFeed, VersionsAreInATotalOrderWithPreReleasesFirst)
{
    // In ascending order; each pair in the list compares as its places do.
    const std::vector<std::string> ascending = {"0.9",        "1",           "1.0.1",
                                                "1.1a",       "1.2",         "1.9",
                                                "1.10",       "1.10a",       "1.10b2",
                                                "1.10b10",    "2.0-alpha",   "2.0-beta",
                                                "2.0-beta.2", "2.0-beta.10", "2.0-rc1",
                                                "2.0",        "2.0.1",       "18446744073709551616"};
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            const int expected = i < j ? -1 : i > j ? 1 : 0;
            EXPECT_EQ(compareVersions(ascending[i], ascending[j]), expected) << ascending[i] << " vs " << ascending[j];
        }
    }
    // Equal however written.
    for (const auto& [a, b] :
         std::vector<std::pair<std::string, std::string>>{{"1.0", "1.0.0"}, {"1", "1.0"}, {"01.002", "1.2"}, {"", "0"}})
        EXPECT_EQ(compareVersions(a, b), 0) << a << " vs " << b;

    // A beta is no update over its release, and the release is over the beta.
    const std::vector<UpdateFeedItem> items{{"Beta", "2.0-beta", "https://example.org/b"},
                                            {"Final", "2.0", "https://example.org/f"}};
    EXPECT_EQ(newestUpdate(items, "1.9")->version, "2.0");
    EXPECT_FALSE(newestUpdate({items[0]}, "2.0"));
    EXPECT_EQ(newestUpdate({items[1]}, "2.0-beta")->version, "2.0");
}

TEST(UpdateFeed, OnlySecureOrLocalBuildTimeLinksAreOffered)
{
    const QUrl web(QStringLiteral("https://quillmarrow.app/appcast.xml"));
    const QUrl local = QUrl::fromLocalFile(QStringLiteral("/usr/share/quillmarrow/appcast.xml"));
    struct Case {
        std::string link;
        bool fromWeb, fromLocal;
    };
    for (const Case& c : std::vector<Case>{
             {"https://example.org/q-2.0.tar.gz", true, true},
             {"HTTPS://example.org/q", true, true},
             {"http://example.org/q-2.0.tar.gz", false, false},
             {"javascript:alert(1)", false, false},
             {"file:///etc/passwd", false, true},
             {"smb://host/share/q.tar.gz", false, false},
             {"/q-2.0.tar.gz", false, false},
             {"q-2.0.tar.gz", false, false},
             {"https:///no-host", false, false},
             {"", false, false},
         }) {
        EXPECT_EQ(offeredDownloadLink(c.link, web).has_value(), c.fromWeb) << c.link;
        EXPECT_EQ(offeredDownloadLink(c.link, local).has_value(), c.fromLocal) << c.link;
    }
}

TEST(UpdateFeed, RejectsDocumentsThatAreNotFeeds)
{
    std::string error;
    EXPECT_FALSE(parseUpdateFeed("<html><body>nope</body></html>", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(parseUpdateFeed("<rss><channel><item>", &error));
    EXPECT_FALSE(parseUpdateFeed("", &error));
    const auto empty = parseUpdateFeed("<rss><channel></channel></rss>");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

// Runs one user-initiated check against `server` and returns what it found.
UpdateCheckResult check(const QUrl& url, const std::string& version, std::vector<bool>* canCheckStates = nullptr)
{
    Updater updater(url, version);
    std::vector<UpdateCheckResult> shown;
    updater.setPresenter([&](const UpdateCheckResult& r) { shown.push_back(r); });
    EXPECT_FALSE(updater.canCheckForUpdates());
    updater.checkForUpdates(); // not started yet: ignored
    updater.start();
    EXPECT_TRUE(updater.canCheckForUpdates());
    QSignalSpy states(&updater, &Updater::canCheckForUpdatesChanged);
    updater.checkForUpdates();
    EXPECT_FALSE(updater.canCheckForUpdates());
    updater.checkForUpdates(); // a check is running: ignored
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, 20000));
    EXPECT_TRUE(updater.canCheckForUpdates());
    EXPECT_EQ(shown.size(), 1u);
    if (canCheckStates) {
        for (const auto& args : states)
            canCheckStates->push_back(args.at(0).toBool());
    }
    return shown.empty() ? UpdateCheckResult{} : shown.front();
}

TEST(Updater, FindsANewerReleaseReportsUpToDateAndFailures)
{
    std::vector<bool> states;
    FeedServer server("200 OK", kFeed);
    const UpdateCheckResult result = check(server.url(), "1.0.0", &states);
    EXPECT_TRUE(server.request().startsWith("GET /appcast.xml "));
    EXPECT_EQ(result.kind, UpdateCheckResult::Kind::updateAvailable);
    ASSERT_TRUE(result.update);
    EXPECT_EQ(result.update->version, "1.10");
    EXPECT_EQ(result.currentVersion, "1.0.0");
    EXPECT_EQ(states, (std::vector<bool>{false, true}));

    EXPECT_EQ(check(server.url(), "1.10").kind, UpdateCheckResult::Kind::upToDate);
    FeedServer notAFeed("200 OK", "this is not a feed");
    EXPECT_EQ(check(notAFeed.url(), "1.0.0").kind, UpdateCheckResult::Kind::failed);
    FeedServer missing("404 Not Found", "<html>gone</html>");
    EXPECT_EQ(check(missing.url(), "1.0.0").kind, UpdateCheckResult::Kind::failed);
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const QUrl nobody(QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort()));
    closed.close();
    const UpdateCheckResult unreachable = check(nobody, "1.0.0");
    EXPECT_EQ(unreachable.kind, UpdateCheckResult::Kind::failed);
    EXPECT_FALSE(unreachable.error.empty());
}

// A feed that answers and then never finishes: it sends `chunk` every
// `intervalMs` (at once again as soon as the last is sent, for 0).
class EndlessFeed {
public:
    EndlessFeed(QByteArray chunk, int intervalMs) : chunk_(std::move(chunk))
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this, intervalMs] {
            QTcpSocket* socket = server_.nextPendingConnection();
            socket_ = socket;
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, intervalMs] {
                if (!socket->readAll().contains("\r\n\r\n") || started_)
                    return;
                started_ = true;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\nConnection: close\r\n\r\n<rss>");
                if (intervalMs == 0) {
                    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] {
                        if (socket->bytesToWrite() < chunk_.size())
                            send(socket);
                    });
                    send(socket);
                } else {
                    auto* timer = new QTimer(socket);
                    QObject::connect(timer, &QTimer::timeout, socket, [this, socket] { send(socket); });
                    timer->start(intervalMs);
                }
            });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/appcast.xml").arg(server_.serverPort())); }
    qint64 sent() const { return sent_; }

private:
    void send(QTcpSocket* socket)
    {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        sent_ += socket->write(chunk_);
    }

    QTcpServer server_;
    QByteArray chunk_;
    QPointer<QTcpSocket> socket_;
    bool started_ = false;
    qint64 sent_ = 0;
};

TEST(Updater, AnEndlessFeedIsCutAtItsBoundAndASlowOneAtTheDeadline)
{
    // Comment text without end: the bound holds while it arrives.
    EndlessFeed endless(QByteArray(64 * 1024, 'x'), 0);
    const UpdateCheckResult tooLarge = check(endless.url(), "1.0.0");
    EXPECT_EQ(tooLarge.kind, UpdateCheckResult::Kind::failed);
    EXPECT_EQ(tooLarge.error, "The update feed is larger than 4 MiB.");
    QTest::qWait(100);
    EXPECT_LT(endless.sent(), 64 * 1024 * 1024); // the reading stopped, not the sender

    // A byte now and then never lets the transfer time out; the check's own deadline ends it.
    EndlessFeed trickle("x", 50);
    Updater updater(trickle.url(), "1.0.0");
    updater.setTotalTimeout(600);
    std::vector<UpdateCheckResult> shown;
    updater.setPresenter([&](const UpdateCheckResult& r) { shown.push_back(r); });
    updater.start();
    updater.checkForUpdates();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, 10000));
    EXPECT_EQ(shown[0].kind, UpdateCheckResult::Kind::failed);
    EXPECT_EQ(shown[0].error, "The update feed did not arrive within 0.6 seconds.");
    EXPECT_TRUE(updater.canCheckForUpdates());
}

TEST(Updater, OffersTheDownloadLinkOnlyWhenItMayBeOpened)
{
    for (const auto& [link, offered] :
         std::vector<std::pair<QByteArray, bool>>{{"https://example.org/q-2.0.tar.gz", true},
                                                  {"javascript:alert(document.cookie)", false},
                                                  {"file:///etc/passwd", false},
                                                  {"smb://attacker/share/q", false},
                                                  {"http://example.org/q-2.0.tar.gz", false},
                                                  {"q-2.0.tar.gz", false}}) {
        FeedServer server("200 OK", "<rss><channel><item><title>2.0</title><version>2.0</version><enclosure url=\"" +
                                        link + "\"/></item></channel></rss>");
        const UpdateCheckResult result = check(server.url(), "1.0.0");
        ASSERT_EQ(result.kind, UpdateCheckResult::Kind::updateAvailable) << link.toStdString();
        EXPECT_EQ(result.update->downloadUrl, link.toStdString());
        EXPECT_EQ(result.downloadLink.isEmpty(), !offered) << link.toStdString();
    }
}

TEST(UpdateResultDialog, TakesItsNaturalSizeWithRoomForTheWholeTitle)
{
    UpdateCheckResult upToDate{UpdateCheckResult::Kind::upToDate, "1.0.0", std::nullopt, {}, ""};
    UpdateCheckResult available{UpdateCheckResult::Kind::updateAvailable, "1.0.0",
                                UpdateFeedItem{"Version 1.2", "1.2", "https://example.org/q"},
                                QUrl(QStringLiteral("https://example.org/q")), ""};
    UpdateCheckResult failed{UpdateCheckResult::Kind::failed, "1.0.0", std::nullopt, {}, "Host example.org not found"};
    for (const auto& result : {upToDate, available, failed}) {
        UpdateResultDialog dialog(result);
        dialog.show();
        QTest::qWait(0);
        EXPECT_EQ(dialog.windowTitle(), "Software Update");
        // The title in a bold title-bar face a quarter larger than the text,
        // beside 160 points of window buttons and margins.
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
        EXPECT_GE(dialog.width(), QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) + 160);
        // Every line of the message shows.
        EXPECT_GE(dialog.message()->height(), dialog.message()->heightForWidth(dialog.message()->width()));
        EXPECT_EQ(dialog.downloadButton() != nullptr, result.kind == UpdateCheckResult::Kind::updateAvailable);
        if (result.kind == UpdateCheckResult::Kind::failed) {
            EXPECT_EQ(dialog.details()->text(), "Host example.org not found");
        }
    }
}

TEST(UpdateResultDialog, ShowsWhereTheDownloadLeadsAndOffersOnlyAllowedLinks)
{
    UpdateCheckResult allowed{UpdateCheckResult::Kind::updateAvailable, "1.0.0",
                              UpdateFeedItem{"2.0", "2.0", "https://example.org/q-2.0"},
                              QUrl(QStringLiteral("https://example.org/q-2.0")), ""};
    UpdateResultDialog offered(allowed);
    ASSERT_TRUE(offered.downloadButton());
    ASSERT_TRUE(offered.link());
    EXPECT_TRUE(offered.link()->text().contains(QStringLiteral("https://example.org/q-2.0")))
        << offered.link()->text().toStdString();

    UpdateCheckResult refused = allowed;
    refused.update->downloadUrl = "javascript:alert(1)";
    refused.downloadLink = QUrl();
    UpdateResultDialog shown(refused);
    EXPECT_FALSE(shown.downloadButton());
    ASSERT_TRUE(shown.link());
    EXPECT_EQ(shown.link()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(shown.link()->text().contains(QStringLiteral("javascript:alert(1)")));
}

TEST(UpdateResultDialog, ShowsTheLinksHostInASCIIWithoutUserInfoAndWithInvisibleCharactersEncoded)
{
    struct Case {
        QString link, shown;
    };
    for (const Case& c : std::vector<Case>{
             // Cyrillic letters that look like Latin ones: the host as it is registered.
             {QStringLiteral("https://xn--80ak6aa92e.com/a"), QStringLiteral("https://xn--80ak6aa92e.com/a")},
             {QStringLiteral("https://\u0430\u0440\u0440\u04CF\u0435.com/a"),
              QStringLiteral("https://xn--80ak6aa92e.com/a")},
             // A user name that poses as the host.
             {QStringLiteral("https://example.org:secret@evil.example/q"), QStringLiteral("https://evil.example/q")},
             // A right-to-left override turning "exe.gnp" into what reads "png.exe", a mark, an isolate.
             {QStringLiteral("https://example.org/\u202Egnp.exe"),
              QStringLiteral("https://example.org/%E2%80%AEgnp.exe")},
             {QStringLiteral("https://example.org/a\u200Fb?c\u2067d#e\u2069"),
              QStringLiteral("https://example.org/a%E2%80%8Fb?c%E2%81%A7d#e%E2%81%A9")},
             // Letters of any script in the path read as they are; a port stays.
             {QStringLiteral("https://example.org:8443/t\u00E9l\u00E9charger"),
              QStringLiteral("https://example.org:8443/t\u00E9l\u00E9charger")},
         }) {
        UpdateCheckResult result{UpdateCheckResult::Kind::updateAvailable, "1.0.0",
                                 UpdateFeedItem{"2.0", "2.0", c.link.toStdString()}, QUrl(c.link), ""};
        ASSERT_TRUE(result.downloadLink.isValid()) << c.link.toStdString();
        UpdateResultDialog dialog(result);
        ASSERT_TRUE(dialog.link());
        EXPECT_EQ(dialog.link()->text(), QStringLiteral("Download from ") + c.shown) << c.link.toStdString();
    }

    // A link that is not offered is shown as the feed wrote it, but for what cannot be seen.
    UpdateCheckResult refused{UpdateCheckResult::Kind::updateAvailable, "1.0.0",
                              UpdateFeedItem{"2.0", "2.0", "http://example.org/\u202Egnp.exe"}, QUrl(), ""};
    UpdateResultDialog shown(refused);
    ASSERT_TRUE(shown.link());
    EXPECT_TRUE(shown.link()->text().endsWith(QStringLiteral(": http://example.org/%E2%80%AEgnp.exe")))
        << shown.link()->text().toStdString();
}

} // namespace
} // namespace qm
