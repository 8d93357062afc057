#include "features/economy/domain/economy_config.h"
#include "features/sync/data/http_economy_backend.h"
#include "run_task.h"
#include "support/temp_dir.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using lumora::test::runTask;

namespace lumora {
namespace {

QByteArray readSourceFile(const QString &relative) {
    QFile file(test::sourceDir() + u'/' + relative);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    return file.readAll();
}

// The README's command for trying the shop by hand, started as written: it
// must come up on a free port, say where, and sell what the shop offers at
// the shop's own prices, or every purchase tried from it fails.
TEST(PeerReadme, ItsExampleStartsOnAPrintedFreePortAndSellsShippedItemsAtTheirPrices) {
    const QString readme = QString::fromUtf8(readSourceFile(u"tools/test_peer/README.md"_s));
    const QRegularExpression command(uR"(tools/test_peer/lumora_test_peer((?:\\\n|[^\n])*))"_s);
    const QRegularExpressionMatch found = command.match(readme);
    ASSERT_TRUE(found.hasMatch());
    QStringList arguments = found.captured(1).replace(u"\\\n"_s, u" "_s).split(u' ', Qt::SkipEmptyParts);
    EXPECT_FALSE(arguments.contains(u"--port"_s)) << "the example must not rely on a fixed port";

    const EconomyConfig economy = EconomyConfig::parse(readSourceFile(QString::fromUtf8(EconomyConfig::assetPath)));
    QList<ItemPrice> offered;
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] != u"--price"_s)
            continue;
        const QStringList pair = arguments[i + 1].split(u'=');
        ASSERT_EQ(pair.size(), 2) << arguments[i + 1].toStdString();
        offered.append({pair[0], pair[1].toInt()});
        EXPECT_EQ(economy.priceOf(pair[0]), std::optional<int>(pair[1].toInt())) << pair[0].toStdString();
    }
    ASSERT_FALSE(offered.isEmpty());

    QProcess peer;
    peer.setProgram(QString::fromUtf8(LUMORA_TEST_PEER_PATH));
    peer.setArguments(arguments);
    peer.start();
    ASSERT_TRUE(peer.waitForStarted());
    QByteArray printed;
    while (!printed.contains('\n') && peer.state() == QProcess::Running && peer.waitForReadyRead(-1))
        printed += peer.readAllStandardOutput();
    const QRegularExpressionMatch address =
        QRegularExpression(u"Listening on (http://127\\.0\\.0\\.1:(\\d+))"_s).match(QString::fromUtf8(printed));
    ASSERT_TRUE(address.hasMatch()) << printed.toStdString();
    EXPECT_NE(address.captured(2).toInt(), 0);

    QNetworkAccessManager manager;
    HttpEconomyBackend backend(manager, *BackendUrl::parse(address.captured(1)));
    const RegisteredProfile profile = runTask(backend.registerProfile(u"readme"_s, u"linux"_s));
    const ItemPrice first = offered.front();
    const SpendResult bought = runTask(backend.buyItem(profile.token, first.price, first.id, u"readme-1"_s));
    ASSERT_EQ(bought.inventory.size(), 1u);
    EXPECT_EQ(bought.inventory[0].itemId, first.id);

    peer.kill();
    peer.waitForFinished(-1);
}

// A fresh clone has no build folder yet, so a README that builds in the
// default one must first say how it comes to exist, or its first command
// fails.
TEST(PeerReadme, EveryBuildInTheDefaultFolderComesAfterItsConfigureStep) {
    const QString build = u"cmake --build build/default"_s;
    int builds = 0;
    for (const QString &readme : {u"README.md"_s, u"tools/test_peer/README.md"_s}) {
        const QString text = QString::fromUtf8(readSourceFile(readme));
        for (qsizetype at = text.indexOf(build); at >= 0; at = text.indexOf(build, at + 1)) {
            ++builds;
            const QString before = text.left(at);
            EXPECT_TRUE(before.contains(u"cmake --preset default"_s) || before.contains(u"bash scripts/run"_s))
                << readme.toStdString() << ": builds in build/default before configuring it";
        }
    }
    EXPECT_GT(builds, 0);
}

} // namespace
} // namespace lumora
