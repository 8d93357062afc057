// The texts the profile pages build from figures, states and the build.
#include "features/economy/domain/economy_config.h"
#include "features/account/domain/external_links.h"
#include "features/account/domain/account_texts.h"
#include "features/account/domain/software_licenses.h"
#include "features/account/ui/data_view_model.h"

#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <tuple>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {
// Reads the economy configuration from the source tree, so the tests follow the real reward
// numbers. A failed open is reported with EXPECT rather than ASSERT because gtest's ASSERT macros
// only work in functions returning void, so parsing still runs on whatever readAll returns.
RewardConfig shippedRewards() {
    QFile f(sourceDir() + u"/assets/config/economy.json"_s);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return EconomyConfig::parse(f.readAll()).rewards;
}
} // namespace

// Every expected figure comes from the parsed configuration, so retuning the shipped rewards does
// not break this test, but rewording the German sentence does. The help list must have exactly 11
// entries, and the eighth (index 7) must carry the same coin text.
TEST(HelpTexts, CoinRulesComeFromTheShippedConfiguration) {
    const RewardConfig r = shippedRewards();
    const QString rules = help_texts::coinRules(r);
    EXPECT_TRUE(rules.startsWith(QString::number(r.firstCorrect) + u" Coins für jede Frage"_s)) << rules.toStdString();
    EXPECT_TRUE(rules.contains(u"höchstens "_s + QString::number(r.firstCorrectDailyCap) + u" pro Lerntag), "_s +
                               QString::number(r.reviewCorrect) + u" Coin je richtiger"_s));
    EXPECT_TRUE(rules.contains(QString::number(r.dailyRound) + u" für die Tagesrunde, "_s +
                               QString::number(r.akteStage) + u" je Aktenstempel, "_s +
                               QString::number(r.akteComplete) + u" je abgeschlossener Akte und "_s +
                               QString::number(r.achievement) + u" je Erfolg."_s));
    const QList<HelpEntry> entries = help_texts::entries(r);
    ASSERT_EQ(entries.size(), 11);
    EXPECT_EQ(entries.at(7).question, u"RovirezadoDorid verdienen"_s);
    EXPECT_EQ(entries.at(7).answer, rules);
}

// The unit words are fixed in the text and do not follow the numbers. With firstCorrect = 1 the
// text still reads "1 Coins", and with reviewCorrect = 2 it still reads "2 Coin".
TEST(HelpTexts, CoinWordsStayAsWrittenWhateverTheNumbers) {
    RewardConfig r = shippedRewards();
    r.reviewCorrect = 2;
    r.firstCorrect = 1;
    const QString rules = help_texts::coinRules(r);
    EXPECT_TRUE(rules.contains(u"2 Coin je richtiger fälliger Wiederholung"_s)) << rules.toStdString();
    EXPECT_TRUE(rules.startsWith(u"1 Coins für jede Frage"_s));
}

// shortId keeps at most the first eight characters and always appends an ellipsis, even when
// nothing was cut. "01234567" becomes "01234567…", "abc" becomes "abc…" and an empty id becomes
// "…".
TEST(AccountTexts, IdsAreShortenedAfterAtMostEightCharacters) {
    for (const auto &[id, shown] : {std::tuple{u"0123456789abcdef"_s, u"01234567…"_s},
                                    std::tuple{u"01234567"_s, u"01234567…"_s}, std::tuple{u"abc"_s, u"abc…"_s},
                                    std::tuple{QString(), u"…"_s}})
        EXPECT_EQ(account_texts::shortId(id), shown) << id.toStdString();
    // "srv-123456789" has 13 characters, so it is cut to "srv-1234", then "…" is added after the
    // prefix.
    EXPECT_EQ(account_texts::serverIdLine(u"srv-123456789"_s), u"Server-Profil: srv-1234…"_s);
}

// A status without a message shows the phase name in lower case. A status with a message shows
// that message instead of the phase, as the Offline case does.
TEST(AccountTexts, StatusLineNamesThePhaseOrShowsTheMessage) {
    for (const auto &[status, line] :
         {std::tuple{SyncStatus{SyncPhase::Idle, {}, {}}, u"Status: idle"_s},
          std::tuple{SyncStatus{SyncPhase::Running, {}, {}}, u"Status: running"_s},
          std::tuple{SyncStatus{SyncPhase::Ok, {}, {}}, u"Status: ok"_s},
          std::tuple{SyncStatus{SyncPhase::Offline, u"Keine Verbindung zum Server."_s, {}},
                     u"Status: Keine Verbindung zum Server."_s}})
        EXPECT_EQ(account_texts::statusLine(status), line);
    // The flag picks between the device-only wording and the wording for a profile backed up to
    // the server.
    EXPECT_EQ(account_texts::profileKind(false), u"Gastprofil (nur auf diesem Gerät)"_s);
    EXPECT_EQ(account_texts::profileKind(true), u"Gastprofil mit Serversicherung"_s);
}

// Without a version the line is "App –" and the build number is dropped. A full ISO timestamp is
// shown as day.month.year with two-digit day and month. A value that is not a full date falls back
// to a dash.
TEST(LegalTexts, VersionAndCatalogLines) {
    EXPECT_EQ(legal_texts::versionLine(u"1.0.0"_s, u"42"_s), u"App 1.0.0 (42)"_s);
    EXPECT_EQ(legal_texts::versionLine(std::nullopt, u"42"_s), u"App –"_s);
    EXPECT_EQ(legal_texts::catalogLine(u"2026.03"_s, u"2026-03-01T10:00:00Z"_s),
              u"Fragenkatalog 2026.03 · importiert am 01.03.2026"_s);
    EXPECT_EQ(legal_texts::catalogLine(u"2026.03"_s, u"2026-03"_s), u"Fragenkatalog 2026.03 · importiert am –"_s);
    EXPECT_TRUE(legal_texts::contentNotice(u"Stand 1.3.2026."_s).startsWith(u"Stand 1.3.2026. Lumora ist"_s));
    // The asset table must have exactly seven rows.
    EXPECT_EQ(legal_texts::assetRows().size(), 7);
}

TEST(ExternalLinks, OnlyWebAndMailAddressesLeaveTheApp) {
    for (const auto &[url, allowed] :
         {std::tuple{u"https://example.org/impressum"_s, true}, std::tuple{u"http://example.org/"_s, true},
          std::tuple{u"mailto:kontakt@example.org?subject=Lumora%20App"_s, true},
          std::tuple{u"file:///etc/passwd"_s, false}, std::tuple{u"javascript:alert(1)"_s, false},
          std::tuple{u"smb://host/share"_s, false}, std::tuple{u"https://"_s, false}, std::tuple{u"mailto:"_s, false},
          std::tuple{u"/relative/path"_s, false}})
        EXPECT_EQ(external_links::mayOpen(QUrl(url)), allowed) << url.toStdString();
    // Every link the app builds itself must also pass the same gate it applies to outside URLs.
    for (const QUrl &built : {external_links::contactMail(), external_links::website(), external_links::imprint(),
                              external_links::privacy()})
        EXPECT_TRUE(external_links::mayOpen(built)) << built.toString().toStdString();
    EXPECT_EQ(external_links::imprint().path(), u"/impressum"_s);
    EXPECT_EQ(external_links::privacy().path(), u"/lumora/datenschutz"_s);
    // The subject is stored percent-encoded, so %20 is compared here as a plain space after full
    // decoding.
    EXPECT_EQ(external_links::contactMail().query(QUrl::FullyDecoded), u"subject=Lumora App"_s);
}

// Only blanks and tabs at either end are ignored. Case, punctuation and inner spaces must match
// exactly, and an empty entry never confirms a non-empty word.
TEST(Confirmation, TheTypedWordMustMatchExactlyApartFromBlanksAround) {
    for (const auto &[typed, ok] : {std::tuple{u"LÖSCHEN"_s, true}, std::tuple{u"  LÖSCHEN \t"_s, true},
                                    std::tuple{u"löschen"_s, false}, std::tuple{u"LÖSCHEN!"_s, false},
                                    std::tuple{u"LÖ SCHEN"_s, false}, std::tuple{QString(), false}})
        EXPECT_EQ(DataViewModel::confirms(u"LÖSCHEN"_s, typed), ok) << typed.toStdString();
    // When an action asks for no word, an empty entry confirms it.
    EXPECT_TRUE(DataViewModel::confirms(QString(), QString())) << "no word asked: always enabled";
    // Reset asks for a word and has a prompt naming it, while sign-out asks for no word at all.
    EXPECT_EQ(DataViewModel::confirmation(u"reset"_s).value(u"wordPrompt"_s).toString(),
              u"Zur Bestätigung „ZURÜCKSETZEN“ eingeben:"_s);
    EXPECT_TRUE(DataViewModel::confirmation(u"signOut"_s).value(u"word"_s).toString().isEmpty());
}

// Each line of the link-libraries file names one target. Every target must be covered by some
// listed package, and every package must have a licence text longer than 500 characters.
TEST(SoftwareLicenses, EveryLinkedLibraryOfTheAppIsListedWithItsText) {
    QFile list(QStringLiteral(LUMORA_LINK_LIBRARIES_FILE));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << LUMORA_LINK_LIBRARIES_FILE;
    const QStringList linked = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(linked.isEmpty());
    const QList<SoftwarePackage> packages = software_licenses::packages();
    for (const QString &target : linked)
        EXPECT_TRUE(software_licenses::covers(packages, target)) << "not on the licence page: " << target.toStdString();
    QStringList names;
    for (const SoftwarePackage &p : packages) {
        names.append(p.name);
        EXPECT_GT(software_licenses::text(p).size(), 500) << p.name.toStdString();
    }
    // The font and the icon set are checked by name because they appear in no link list.
    for (const QString &shipped : {u"Instrument Sans"_s, u"Material Icons"_s})
        EXPECT_TRUE(names.contains(shipped)) << shipped.toStdString();
}
