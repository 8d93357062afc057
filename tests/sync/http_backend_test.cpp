/*
 * Drives HttpEconomyBackend against a TestPeer listening on loopback and checks both what goes out
 * on the wire and how each reply becomes a result or a typed failure. Every test gets a fresh
 * peer, started in SetUp, and a backend built by backendWith; the three HttpLimits values act as
 * header timeout, body deadline and reply size cap, and tests that probe those shorten them. Calls
 * are awaited synchronously through runTask, and failureOf catches the named exception type.
 * peer.script stages a reply for one route and scriptAll for every request, so a test can set up a
 * refusal, a stall or a malformed body.
 */
#include "features/sync/data/http_economy_backend.h"
#include "features/sync/domain/backend_exception.h"
#include "features/sync/domain/protocol_error.h"
#include "run_task.h"
#include "test_peer/test_peer.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using lumora::peer::PeerReply;
using lumora::peer::TestPeer;
using lumora::test::failureOf;
using lumora::test::runTask;
using nlohmann::json;

namespace lumora {
namespace {

// Parses the captured request body so tests compare JSON structure rather than key order or
// spacing; a body that is not JSON makes the parser throw, which fails the test.
json bodyOf(const peer::HttpRequest &request) {
    return json::parse(request.body.toStdString());
}

// Sends the given bytes as the body of a reply with that status, for bodies that are not a JSON
// object or that must break the protocol.
PeerReply raw(int status, QByteArray body) {
    PeerReply reply = PeerReply::empty(status);
    reply.body = std::move(body);
    return reply;
}

class HttpBackendTest : public ::testing::Test {
protected:
    // A fatal assertion in SetUp stops the test before its body runs, so no test talks to a peer
    // that never started listening.
    void SetUp() override { ASSERT_TRUE(peer.listen()); }

    /// A backend on the peer; generous limits unless a test shortens them.
    HttpEconomyBackend backendWith(HttpLimits limits = {5000ms, 5000ms, 4 * 1024 * 1024}) {
        // The parsed URL is dereferenced right away, so these tests rely on the peer's base URL
        // being accepted by BackendUrl::parse.
        return HttpEconomyBackend(manager, *BackendUrl::parse(peer.baseUrl()), limits);
    }

    // Registers with a fixed installation id and platform; the peer hands the first profile the id
    // profile-1, which later tests compare against.
    RegisteredProfile registerOnPeer(HttpEconomyBackend &backend) {
        return runTask(backend.registerProfile(u"local-1"_s, u"windows"_s));
    }

    TestPeer peer;
    QNetworkAccessManager manager;
};

// Registration is the call that goes out without an Authorization header, and the new profile
// starts with a zero balance on the peer.
TEST_F(HttpBackendTest, RegisterSendsJsonWithoutTokenAndReadsTheCredentials) {
    HttpEconomyBackend backend = backendWith();
    const RegisteredProfile profile = registerOnPeer(backend);

    ASSERT_EQ(peer.requests().size(), 1);
    const peer::HttpRequest &request = peer.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, u"/api/app/profiles"_s);
    EXPECT_EQ(request.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(request.header("Accept"), "application/json");
    EXPECT_FALSE(request.hasHeader("Authorization"));
    EXPECT_EQ(bodyOf(request), json({{"installationId", "local-1"}, {"platform", "windows"}}));
    EXPECT_EQ(profile.profileId, u"profile-1"_s);
    EXPECT_FALSE(profile.token.isEmpty());
    EXPECT_EQ(peer.backend().balanceOf(profile.token), 0);
}

// Both claims share one reward key, so the peer credits the first one with 10 and refuses the
// second as already credited.
TEST_F(HttpBackendTest, SyncSendsBearerTokenAndClaimsInUtcAndReadsTheVerdicts) {
    HttpEconomyBackend backend = backendWith();
    const RegisteredProfile profile = registerOnPeer(backend);
    // withOffset keeps the moment and changes only how it is shown, so claim 0 still has to be
    // serialised as 09:26:53.589Z with milliseconds.
    const Instant occurred = Instant::fromUtc(2025, 3, 14, 9, 26, 53, 589);
    std::vector<ClaimRequest> claims = {
        {u"e1"_s, u"answer:q1"_s, u"answer"_s, occurred.withOffset(3600), u"2025.1"_s},
        {u"e2"_s, u"answer:q1"_s, u"answer"_s, occurred, u"2025.1"_s},
    };

    const SyncResult result = runTask(backend.sync(profile.token, claims));

    const peer::HttpRequest &request = peer.requests().back();
    EXPECT_EQ(request.header("Authorization"), "Bearer " + profile.token.toUtf8());
    EXPECT_EQ(request.header("Content-Type"), "application/json; charset=utf-8");
    const json sent = bodyOf(request);
    ASSERT_EQ(sent["claims"].size(), 2u);
    EXPECT_EQ(sent["claims"][0]["occurredAt"], "2025-03-14T09:26:53.589Z");
    EXPECT_EQ(sent["claims"][0]["rewardKey"], "answer:q1");

    EXPECT_EQ(result.balance, 10);
    ASSERT_EQ(result.claims.size(), 2u);
    EXPECT_EQ(result.claims[0], (ClaimResult{u"e1"_s, true, 10, std::nullopt}));
    EXPECT_FALSE(result.claims[1].accepted);
    EXPECT_EQ(result.claims[1].note, u"Bereits gutgeschrieben."_s);
    ASSERT_EQ(result.entries.size(), 1u);
    // Only the accepted claim becomes a ledger entry, and its createdAt compares equal to the UTC
    // instant even though the claim was sent with a +01:00 offset.
    EXPECT_EQ(result.entries[0].createdAt, occurred);
}

TEST_F(HttpBackendTest, EmptyClaimListIsStillSent) {
    HttpEconomyBackend backend = backendWith();
    const RegisteredProfile profile = registerOnPeer(backend);
    runTask(backend.sync(profile.token, {}));
    // An empty list still produces a request, and byte for byte it carries an explicit empty
    // claims array rather than leaving out the key.
    EXPECT_EQ(peer.requests().back().body, R"({"claims":[]})");
}

TEST_F(HttpBackendTest, CallsWithoutReplyBodySucceedOnNoContent) {
    HttpEconomyBackend backend = backendWith();
    const RegisteredProfile profile = registerOnPeer(backend);
    // Built at 09:00 UTC and shown at +02:00; the peer must still store 09:00:00.000Z, and the
    // note's typographic quotes and dash must arrive unchanged through UTF-8.
    const ContentReport report{u"r1"_s, u"q1"_s, u"3"_s, u"2025.1"_s, u"wording"_s, u"Tippfehler – „Frist“"_s,
                               Instant::fromUtc(2025, 3, 14, 9, 0).withOffset(7200)};
    runTask(backend.sendContentReport(profile.token, report));
    ASSERT_EQ(peer.backend().contentReports().size(), 1u);
    const json stored = peer.backend().contentReports().front();
    EXPECT_EQ(stored["note"], "Tippfehler – „Frist“");
    EXPECT_EQ(stored["createdAt"], "2025-03-14T09:00:00.000Z");

    runTask(backend.deleteServerProfile(profile.token));
    const peer::HttpRequest &request = peer.requests().back();
    EXPECT_EQ(request.method, "DELETE");
    // The bodiless DELETE still names application/json, but without the charset suffix that JSON
    // bodies carry.
    EXPECT_EQ(request.header("Content-Type"), "application/json");
    EXPECT_TRUE(request.body.isEmpty());
    // After the delete succeeds on a reply with no content, the peer holds no profile.
    EXPECT_EQ(peer.backend().profileCount(), 0);
}

TEST_F(HttpBackendTest, RefusalsCarryTheServerMessageOrTheFallback) {
    struct Case {
        PeerReply reply;
        QString message;
        int status;
        std::optional<QString> code;
    };
    // Traced by the cases: the server's text is used only when the body is a JSON object whose
    // message is a string; an empty 500, an HTML 401, null fields and a JSON array all fall back
    // to the generic text with the status. Control characters are stripped from a server message,
    // so the bell character disappears while the newline stays. A code is passed through only when
    // it is a string.
    const std::vector<Case> cases = {
        {PeerReply::empty(500), u"Serverfehler (500)."_s, 500, std::nullopt},
        {PeerReply::error(409, "Der Preis hat sich geändert.", "PRICE_CHANGED"), u"Der Preis hat sich geändert."_s,
         409, u"PRICE_CHANGED"_s},
        {raw(401, "<html>Unauthorized</html>"), u"Serverfehler (401)."_s, 401, std::nullopt},
        {PeerReply::json(400, {{"message", nullptr}, {"code", nullptr}}), u"Serverfehler (400)."_s, 400,
         std::nullopt},
        {PeerReply::json(503, json::array({1})), u"Serverfehler (503)."_s, 503, std::nullopt},
        {PeerReply::json(400, {{"message", "Zeile 1\u0007\nZeile 2"}}), u"Zeile 1\nZeile 2"_s, 400, std::nullopt},
    };
    HttpEconomyBackend backend = backendWith();
    // One backend serves every case; the sync route is restaged before each attempt.
    for (const Case &c : cases) {
        peer.script("POST", u"/api/app/sync"_s, c.reply);
        const auto failure = failureOf<BackendException>(backend.sync(u"tok"_s, {}));
        ASSERT_TRUE(failure.has_value()) << c.status;
        EXPECT_EQ(failure->message(), c.message);
        EXPECT_EQ(failure->status(), c.status);
        // A reply that arrived with a status is a refusal, never an offline failure.
        EXPECT_FALSE(failure->offline());
        EXPECT_EQ(failure->code(), c.code);
    }
}

TEST_F(HttpBackendTest, RedirectsAreNotFollowed) {
    HttpEconomyBackend backend = backendWith();
    PeerReply redirect = PeerReply::empty(307);
    redirect.headers.append(qMakePair(QByteArray("Location"), (peer.baseUrl() + u"/elsewhere"_s).toUtf8()));
    peer.script("POST", u"/api/app/sync"_s, redirect);

    const auto failure = failureOf<BackendException>(backend.sync(u"tok"_s, {}));
    ASSERT_TRUE(failure.has_value());
    // A 307 pointing back at the same peer is still reported as a refusal, with an explanatory
    // suffix after the status.
    EXPECT_EQ(failure->message(),
              u"Serverfehler (307): Der Server hat die Anfrage an eine andere Adresse umgeleitet."_s);
    // Exactly one request reaches the peer, and none reaches the redirect target.
    EXPECT_EQ(peer.requests().size(), 1);
    EXPECT_TRUE(peer.requestsTo(u"/elsewhere"_s).isEmpty());
}

TEST_F(HttpBackendTest, RepliesThatBreakTheProtocolAreUnexpectedErrors) {
    // The size cap is cut to 1024 bytes so that the padded case, about 2 KiB of x plus its JSON
    // framing, exceeds it while every other case fits.
    HttpEconomyBackend backend = backendWith({5000ms, 5000ms, 1024});
    // Unlike the null fields above, which fall back, a message or code of the wrong type is a
    // protocol error, and so is a token containing CR LF that would split a header if it were ever
    // sent.
    const std::vector<std::pair<const char *, PeerReply>> cases = {
        {"array", PeerReply::json(200, json::array({1, 2}))},
        {"string", raw(200, "\"ok\"")},
        {"not JSON", raw(200, "Willkommen")},
        {"message of another type", PeerReply::json(400, {{"message", 5}})},
        {"code of another type", PeerReply::json(409, {{"message", "x"}, {"code", false}})},
        {"token with a line break", PeerReply::json(200, {{"profileId", "p"}, {"token", "a\r\nX-Evil: 1"},
                                                          {"appAccountToken", "c"}})},
        {"over the size cap", raw(200, "{\"pad\":\"" + QByteArray(2048, 'x') + "\"}")},
    };
    // Every case is staged on the profiles route and run through registerProfile; name labels the
    // case that failed.
    for (const auto &[name, reply] : cases) {
        peer.script("POST", u"/api/app/profiles"_s, reply);
        EXPECT_TRUE(failureOf<ProtocolError>(backend.registerProfile(u"local"_s, u"windows"_s)).has_value())
            << name;
    }
}

TEST_F(HttpBackendTest, NoAnswerBeforeTheHeadersIsATimeout) {
    // A 200 ms header timeout against a peer that never answers; the deadline counts as a lost
    // connection, so the failure is offline and carries no status.
    HttpEconomyBackend backend = backendWith({200ms, 5000ms, 4096});
    PeerReply silent;
    silent.mode = PeerReply::Mode::Silent;
    peer.scriptAll(silent);

    const auto failure = failureOf<BackendException>(backend.sync(u"tok"_s, {}));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message(), u"Zeitüberschreitung – der Server antwortet nicht."_s);
    EXPECT_TRUE(failure->offline());
    EXPECT_FALSE(failure->status().has_value());
}

TEST_F(HttpBackendTest, HeadersLateButWithinTheTimeoutAreFine) {
    // A 100 ms delay is well inside the 3000 ms header timeout, and a reply holding only a balance
    // is enough for a sync result.
    HttpEconomyBackend backend = backendWith({3000ms, 5000ms, 4096});
    PeerReply late = PeerReply::json(200, {{"balance", 4}});
    late.delayBeforeHeaders = 100ms;
    peer.script("POST", u"/api/app/sync"_s, late);
    EXPECT_EQ(runTask(backend.sync(u"tok"_s, {})).balance, 4);
}

TEST_F(HttpBackendTest, StalledBodyHitsTheBodyDeadline) {
    // Here the headers come at once but the body stalls; the 200 ms body deadline fires long
    // before the 5000 ms header timeout and yields the same timeout message.
    HttpEconomyBackend backend = backendWith({5000ms, 200ms, 4096});
    PeerReply stalled = PeerReply::json(200, {{"balance", 4}, {"entries", json::array()}});
    stalled.mode = PeerReply::Mode::StallBody;
    peer.scriptAll(stalled);

    const auto failure = failureOf<BackendException>(backend.sync(u"tok"_s, {}));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message(), u"Zeitüberschreitung – der Server antwortet nicht."_s);
    EXPECT_TRUE(failure->offline());
}

TEST_F(HttpBackendTest, ClosedConnectionOrRefusedPortMeansNoConnection) {
    PeerReply closing;
    closing.mode = PeerReply::Mode::CloseWithoutReply;
    peer.scriptAll(closing); // Qt retries a request whose connection closed early

    HttpEconomyBackend backend = backendWith();
    auto failure = failureOf<BackendException>(backend.sync(u"tok"_s, {}));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message(), u"Keine Verbindung zum Server."_s);
    EXPECT_TRUE(failure->offline());

    // Binding loopback on any port and closing again yields a port with no listener, so the
    // connection is refused rather than timing out.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 freePort = probe.serverPort();
    probe.close();
    // This backend is built without limits, so the constructor's defaults apply.
    HttpEconomyBackend refused(manager, *BackendUrl::parse(u"http://127.0.0.1:"_s + QString::number(freePort)));
    failure = failureOf<BackendException>(refused.registerProfile(u"local"_s, u"windows"_s));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message(), u"Keine Verbindung zum Server."_s);
    EXPECT_TRUE(failure->offline());
    // No HTTP reply came back, so there is no status to report.
    EXPECT_FALSE(failure->status().has_value());
}

TEST_F(HttpBackendTest, LinkWithoutTokenKeepsTheSentToken) {
    HttpEconomyBackend backend = backendWith();
    const RegisteredProfile profile = registerOnPeer(backend);
    // Only this first link gets the scripted reply without a token; the peer's own handling
    // answers the second link.
    peer.script("POST", u"/api/app/account/link"_s,
                PeerReply::json(200, {{"profileId", "profile-1"}, {"appAccountToken", "acc-2"}}));

    const RegisteredProfile linked =
        runTask(backend.linkAccount(profile.token, u" anna@example.at"_s, u"geheim!123"_s));
    EXPECT_EQ(linked, (RegisteredProfile{u"profile-1"_s, profile.token, u"acc-2"_s}));
    // The email is sent exactly as given, leading space included, so the backend does no trimming.
    EXPECT_EQ(bodyOf(peer.requests().back()), json({{"email", " anna@example.at"}, {"password", "geheim!123"}}));

    const RegisteredProfile rotated = runTask(backend.linkAccount(profile.token, u"anna@example.at"_s,
                                                                  u"geheim!123"_s));
    // The peer's own link reply carries a new token, and that token replaces the one that was
    // sent.
    EXPECT_NE(rotated.token, profile.token);
    EXPECT_EQ(peer.backend().balanceOf(rotated.token), 0);
}

TEST_F(HttpBackendTest, CreatedAtWithAnOffsetArrivesInUtc) {
    HttpEconomyBackend backend = backendWith();
    peer.script("POST", u"/api/app/sync"_s,
                PeerReply::json(200, {{"balance", 5},
                                      {"entries", {{{"eventId", "e9"}, {"kind", "answer"}, {"amount", 5},
                                                    {"createdAt", "2025-03-14T10:00:00.000+01:00"}}}}}));
    const SyncResult result = runTask(backend.sync(u"tok"_s, {}));
    ASSERT_EQ(result.entries.size(), 1u);
    // The +01:00 createdAt arrives as 09:00 UTC and is marked as UTC, and the missing claims and
    // inventory read as empty lists.
    EXPECT_EQ(result.entries[0].createdAt, Instant::fromUtc(2025, 3, 14, 9, 0));
    EXPECT_TRUE(result.entries[0].createdAt.isUtc());
    EXPECT_TRUE(result.claims.empty());
    EXPECT_TRUE(result.inventory.empty());
}

TEST_F(HttpBackendTest, UnsafeTokenIsNeverSent) {
    HttpEconomyBackend backend = backendWith();
    EXPECT_TRUE(failureOf<ProtocolError>(backend.sync(u"a\r\nHost: evil"_s, {})).has_value());
    // The token is rejected before any request leaves, so the peer records nothing.
    EXPECT_TRUE(peer.requests().isEmpty());
}

// The capture lives at namespace scope because qInstallMessageHandler takes a plain function
// pointer, which cannot capture test state.
QStringList capturedLines;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message) {
    capturedLines.append(message);
}

TEST_F(HttpBackendTest, TokensAndPasswordsNeverReachTheLog) {
    // The debug category is switched on so the backend actually logs; the handler and filter rules
    // are restored before any check runs.
    QLoggingCategory::setFilterRules(u"lumora.sync.debug=true"_s);
    capturedLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    HttpEconomyBackend backend = backendWith();
    const RegisteredProfile profile = registerOnPeer(backend);
    runTask(backend.sync(profile.token, {}));
    runTask(backend.linkAccount(profile.token, u"anna@example.at"_s, u"geheim!123"_s));
    peer.script("POST", u"/api/app/sync"_s, PeerReply::empty(500));
    (void)failureOf<BackendException>(backend.sync(profile.token, {}));
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    // A non-empty capture shows that logging was really on, so the loop below checks real lines.
    EXPECT_FALSE(capturedLines.isEmpty());
    for (const QString &line : std::as_const(capturedLines)) {
        EXPECT_FALSE(line.contains(profile.token)) << line.toStdString();
        // Matches a fragment of the password, so a partly logged password is caught as well.
        EXPECT_FALSE(line.contains(u"geheim"_s)) << line.toStdString();
    }
}

} // namespace
} // namespace lumora
