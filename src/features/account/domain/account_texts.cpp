/*
 * Builds the German texts for the account, help and legal pages from plain values. account_texts
 * composes the profile line, the id lines and the sync-status line. help_texts assembles the help
 * entries and fills the coin rules from a RewardConfig. legal_texts builds the content notice, the
 * data-processing bullets, the version and catalog lines, and the asset credits. Every function
 * returns a fresh string or list and keeps no state, so the order of calls does not matter.
 */
#include "features/account/domain/account_texts.h"

#include "core/design/format.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace account_texts {

// left(8) returns the whole id when it is shorter, so "abc" becomes "abc…", while a 36-character
// id keeps only its first 8 characters before the ellipsis.
QString shortId(const QString &id) { return id.left(8) + u"…"_s; }

// The flag only picks between two fixed wordings; no other state goes into the text.
QString profileKind(bool hasCredentials) {
    return hasCredentials ? u"Gastprofil mit Serversicherung"_s : u"Gastprofil (nur auf diesem Gerät)"_s;
}

QString localIdLine(const QString &localProfileId) { return u"Lokale Profil-ID: "_s + shortId(localProfileId); }

// Shortened the same way as the local id, through shortId.
QString serverIdLine(const QString &serverProfileId) { return u"Server-Profil: "_s + shortId(serverProfileId); }

namespace {
// Gives untranslated enum names for the status line. The return after the switch covers any value
// outside the six listed phases.
QString phaseName(SyncPhase phase) {
    switch (phase) {
    case SyncPhase::Idle: return u"idle"_s;
    case SyncPhase::Running: return u"running"_s;
    case SyncPhase::Ok: return u"ok"_s;
    case SyncPhase::Offline: return u"offline"_s;
    case SyncPhase::Error: return u"error"_s;
    case SyncPhase::NotConfigured: return u"notConfigured"_s;
    }
    return {};
}
} // namespace

// A message set on the status takes priority over the phase; phase Error with no message gives
// "Status: error".
QString statusLine(const SyncStatus &status) {
    return u"Status: "_s + (status.message ? *status.message : phaseName(status.phase));
}

QString notConfiguredStatusLine() { return u"Status: Kein Server konfiguriert."_s; }

// The domain is inserted in parentheses after "Lumora-Konto"; the rest of the sentence is fixed.
QString linkIntro(const QString &webDomain) {
    return u"Mit einem bestehenden Lumora-Konto ("_s + webDomain +
           u") kannst du Coins und Gegenstände auf ein neues Gerät mitnehmen. Bei der Verknüpfung werden Guthaben "
           u"nicht addiert: Bereits bestätigte Belohnungen zählen genau einmal."_s;
}

QString linkedMessage() {
    return u"Verknüpft. Dein Guthaben und deine Gegenstände sind jetzt deinem Lumora-Konto zugeordnet."_s;
}

// An empty cause drops the colon, so the text never ends in ": ".
QString linkFailedMessage(const QString &cause) {
    return cause.isEmpty() ? u"Verknüpfen fehlgeschlagen."_s : u"Verknüpfen fehlgeschlagen: "_s + cause;
}

} // namespace account_texts

namespace help_texts {

// Each number is printed with QString::number, with no digit grouping. The sentence takes the
// fields in the order firstCorrect, firstCorrectDailyCap, reviewCorrect, reviewDailyCap,
// dailyRound, akteStage, akteComplete, achievement. For example, firstCorrect 5 and
// firstCorrectDailyCap 20 make the text open with "5 Coins für jede Frage" and read "höchstens 20
// pro Lerntag".
QString coinRules(const RewardConfig &r) {
    // The lambda only shortens the eight int-to-text conversions below.
    const auto n = [](int v) { return QString::number(v); };
    return n(r.firstCorrect) +
           u" Coins für jede Frage, die du zum ersten Mal selbstständig richtig beantwortest (ohne vorher Lösung oder "
           u"Hinweis anzusehen, höchstens "_s +
           n(r.firstCorrectDailyCap) + u" pro Lerntag), "_s + n(r.reviewCorrect) +
           u" Coin je richtiger fälliger Wiederholung (höchstens "_s + n(r.reviewDailyCap) + u" pro Lerntag), "_s +
           n(r.dailyRound) + u" für die Tagesrunde, "_s + n(r.akteStage) + u" je Aktenstempel, "_s +
           n(r.akteComplete) + u" je abgeschlossener Akte und "_s + n(r.achievement) +
           u" je Erfolg. Ein Lerntag endet um Mitternacht Wiener Zeit. Offline verdiente Coins werden vorgemerkt und "
           u"bei der nächsten Verbindung vom Server bestätigt. Fehler kosten nie Coins oder Gegenstände."_s;
}

// The order of the list is the page order. Only the entry filled by coinRules depends on the
// rewards argument; all other answers are fixed text.
QList<HelpEntry> entries(const RewardConfig &rewards) {
    return {
        {u"Wie funktioniert eine Runde?"_s,
         u"Wähle eine Antwort aus und tippe auf „Antwort prüfen“. In den Lernmodi siehst du sofort, ob du richtig "
         u"lagst, die richtige Lösung, die Begründung und – falls vorhanden – die Rechtsgrundlage mit Link ins RIS. "
         u"Du entscheidest selbst, wann es weitergeht. Unterbrochene Runden kannst du auf der Startseite fortsetzen."_s},
        {u"Mehrfachauswahl"_s,
         u"Bei Mehrfachauswahl können eine oder mehrere Antworten richtig sein. Als richtig zählt nur die vollständig "
         u"richtige Auswahl ohne zusätzliche falsche Antwort. Eine teilweise richtige Auswahl wird als „teilweise "
         u"richtig“ angezeigt und für Lernkartei und Belohnungen wie eine falsche Antwort behandelt."_s},
        {u"Texteingaben und Selbsteinschätzung"_s,
         u"Bei Paragrafen-, Kurz- und Lückentexteingaben vergleicht die App deine Eingabe mit den hinterlegten "
         u"Formulierungen (ohne Rücksicht auf Groß-/Kleinschreibung und Satzzeichen). Das ist keine juristische "
         u"Bewertung: Weicht deine Antwort ab, siehst du die Lösung und schätzt selbst ein, ob sie sinngemäß richtig "
         u"war. Selbst bewertete Antworten zählen für die Lernkartei, aber nicht für Coins."_s},
        {u"Lernkartei"_s,
         u"Jede beantwortete Frage landet in einem von fünf Fächern. Richtig und sicher beantwortet wandert sie ein "
         u"Fach weiter und kommt nach 1, 3, 7, 14 bzw. 30 Lerntagen wieder. Falsche, teilweise richtige, unsichere "
         u"oder aufgedeckte Antworten kommen am nächsten Lerntag zurück. Ab Fach 4 gilt eine Frage als „gefestigt“. "
         u"Ändert sich die richtige Lösung einer Frage, wird sie neu eingeordnet; deine früheren Versuche bleiben "
         u"erhalten."_s},
        {u"Prüfungssimulation"_s,
         u"Fragenzahl und Zeit sind einstellbar. Du kannst Fragen markieren, überspringen und erneut aufrufen. "
         u"Lösungen und Auswertung siehst du erst nach der Abgabe. Die Zeit läuft auch weiter, wenn du die App "
         u"verlässt. Die Zielmarke ist eine persönliche Lernhilfe, keine offizielle Bestehensgrenze, und die "
         u"Simulation ist keine amtliche Prüfung."_s},
        {u"Zeitduell"_s,
         u"Kurze Runde gegen deine eigene Bestleistung. Verglichen wird nur bei gleichen Regeln (gleicher Fragenpool, "
         u"gleiche Fragenzahl und Zeit). Wechselst du die App, pausiert die Uhr und die Frage wird verdeckt."_s},
        {u"Aktenlauf"_s,
         u"Ein Akt ist eine thematische Lernreise in mehreren Etappen. Für jede Etappe mit mindestens 60 % richtigen "
         u"Antworten gibt es einen Stempel; danach folgt die Abschlussrunde. Fallakten bestehen aus vollständigen "
         u"Sachverhalten des Fragenbestands."_s},
        {u"RovirezadoDorid verdienen"_s, coinRules(rewards)},
        {u"Coins ausgeben"_s,
         u"Coins sind ausschließlich für kosmetische Gegenstände. Sie beeinflussen weder Bewertung noch "
         u"Lernfortschritt, sind nicht übertragbar und nicht auszahlbar. Für einen Kauf mit Coins ist eine "
         u"Internetverbindung nötig, weil der Server Preis, Besitz und Guthaben prüft. Anprobieren und Ausrüsten "
         u"eigener Gegenstände geht offline."_s},
        {u"Offline lernen"_s,
         u"Fragen, Katalog, Suche, alle Spielmodi und dein Fortschritt funktionieren ohne Internet. Nur der Kauf von "
         u"Avataren mit Coins und die Übermittlung von Meldungen brauchen eine Verbindung."_s},
        {u"Inhalte melden"_s,
         u"Über „Inhalt melden“ bei jeder Frage kannst du fragliche Lösungen, Fundstellen oder Tippfehler melden. "
         u"Ohne Verbindung wird die Meldung gespeichert und später übermittelt; den Stand siehst du unter Profil › "
         u"Meine Meldungen."_s},
    };
}

} // namespace help_texts

namespace legal_texts {

// The catalog's notice comes first and is joined by a single leading space, so a notice that
// already ends in a space yields two spaces.
QString contentNotice(const QString &catalogLegalNotice) {
    return catalogLegalNotice +
           u" Lumora ist eine Lernanwendung. Sie ersetzt weder eine verbindliche Auskunft im Einzelfall noch eine "
           u"amtliche Prüfung oder offizielle Prüfungsunterlagen. Prüfdaten zum Rechtsstand stammen aus dem "
           u"Fragenbestand und werden je Frage angezeigt; fehlen sie, ist das gekennzeichnet. Maßgeblich ist stets die "
           u"aktuelle Fassung im Rechtsinformationssystem des Bundes (RIS)."_s;
}

// The four bullets are separated by "\n" alone, with no trailing line break; nothing in this text
// depends on input.
QString dataProcessing() {
    return u"• Auf deinem Gerät: Lernfortschritt, Antworten, Notizen, Favoriten, Einstellungen, Outfit und offene "
           u"Meldungen. Diese Daten verlassen das Gerät nicht.\n"
           u"• Am Lumora-Server (Betreiber siehe oben): ein zufälliges App-Profil ohne Namen oder E-Mail, vorgemerkte "
           u"Lernbelohnungen (Fragen-ID, Zeitpunkt), Coin-Kontenbuch, Inventar sowie von dir gesendete "
           u"Inhaltsmeldungen. Bei freiwilliger Verknüpfung zusätzlich die Zuordnung zu deinem Lumora-Konto.\n"
           u"• Keine Werbung, kein Tracking, keine Analyse- oder Absturzberichtsdienste in dieser Version.\n"
           u"• Erinnerungen werden lokal auf dem Gerät geplant."_s;
}

// An absent version and an empty version both give "App –", and the build is only shown next to a
// version: version "1.2" with build "7" gives "App 1.2 (7)".
QString versionLine(const std::optional<QString> &version, const QString &build) {
    if (!version || version->isEmpty())
        return u"App –"_s;
    return u"App "_s + *version + u" ("_s + build + u')';
}

// The import date passes through formatIsoDate, while the catalog version is inserted exactly as
// given.
QString catalogLine(const QString &catalogVersion, const QString &importedOn) {
    return u"Fragenkatalog "_s + catalogVersion + u" · importiert am "_s + formatIsoDate(importedOn);
}

// A fixed text; it does not read the schema number from the database.
QString schemaLine() { return u"Datenbankschema 1"_s; }

// Each row gives a title, an origin and a rights text, listed in page order.
QList<AssetRow> assetRows() {
    return {
        {u"Avatare und Kleidung"_s, u"Eigene Illustrationen, für Lumora gezeichnet."_s,
         u"© Lumora; alle Rechte vorbehalten."_s},
        {u"Grafiken der App"_s, u"Eigene Vektorgrafiken (Aktenmappe, Stempel, Münze), für Lumora gestaltet."_s,
         u"© Lumora; alle Rechte vorbehalten."_s},
        {u"Klänge und Musik"_s, u"Eigene Soundeffekte und Musikschleife, für Lumora erzeugt."_s,
         u"© Lumora; alle Rechte vorbehalten."_s},
        {u"Schrift der App"_s, u"Instrument Sans (The Instrument Sans Project Authors), in der App enthalten."_s,
         u"SIL Open Font License 1.1; Lizenztext unter „Lizenzen der verwendeten Softwarepakete“."_s},
        {u"Schrift der Fragen"_s,
         u"Times New Roman als Systemschrift (Windows, iOS, macOS), sonst die Serifenschrift des Geräts (z. B. Noto "
         u"Serif unter Android); nicht in der App enthalten."_s,
         u"Lizenz des jeweiligen Betriebssystems."_s},
        {u"Symbole"_s, u"Material Icons (Google), als Symbolschrift über Qt Quick eingebunden."_s,
         u"Apache License 2.0."_s},
        {u"Fragenbestand"_s, u"Fragen, Lösungen und Begründungen der Lumora-Redaktion."_s,
         u"© Lumora-Redaktion; alle Rechte vorbehalten."_s},
    };
}

} // namespace legal_texts

} // namespace lumora
