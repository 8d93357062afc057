#include "test_peer/test_peer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

// Runs the loopback peer on its own, so the app can be tried by hand against
// it (build the app with LUMORA_BACKEND_URL set to the address it prints).
// It takes a free port unless told otherwise, since a fixed one can be taken.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"lumora_test_peer"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Loopback server of the Lumora economy protocol, for trying by hand."_s);
    parser.addHelpOption();
    const QCommandLineOption portOption(u"port"_s, u"Port on 127.0.0.1 (0 picks a free one)."_s, u"N"_s, u"0"_s);
    const QCommandLineOption balanceOption(u"balance"_s, u"Coins every new profile starts with."_s, u"COINS"_s,
                                           u"0"_s);
    const QCommandLineOption priceOption(u"price"_s, u"An item on sale, as ITEM=COINS; repeatable."_s,
                                         u"ITEM=COINS"_s);
    parser.addOptions({portOption, balanceOption, priceOption});
    parser.process(app);

    QTextStream err(stderr);
    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        err << "Invalid port: " << parser.value(portOption) << Qt::endl;
        return 2;
    }
    const qint64 balance = parser.value(balanceOption).toLongLong(&ok);
    if (!ok) {
        err << "Invalid balance: " << parser.value(balanceOption) << Qt::endl;
        return 2;
    }

    lumora::peer::TestPeer peer;
    peer.backend().setStartBalance(balance);
    for (const QString &entry : parser.values(priceOption)) {
        const qsizetype split = entry.indexOf(u'=');
        const qint64 price = split > 0 ? entry.mid(split + 1).toLongLong(&ok) : 0;
        if (split <= 0 || !ok || price < 0) {
            err << "Invalid price: " << entry << Qt::endl;
            return 2;
        }
        peer.backend().setPrice(entry.left(split), price);
    }
    if (!peer.listen(quint16(port))) {
        err << "Cannot listen on 127.0.0.1:" << port << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "Listening on " << peer.baseUrl() << Qt::endl;
    return QCoreApplication::exec();
}
