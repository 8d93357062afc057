/*
 * Holds the German texts of the profile page and the rows of its three groups. The profile_texts
 * functions format the level title and line, the XP line, spoken text and fraction, the sync state
 * and the reminder time. profileRows combines a ProfileRowInput into the learning, account and
 * information rows, each with a label, an optional value and a route, and opensInProfileTab tells
 * whether a route lies under "/profil".
 */
#include "features/profile/domain/profile_texts.h"

#include <algorithm>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace profile_texts {

QString title() { return u"Profil"_s; }

// Level bands are up to 2, 3 … 5, 6 … 9, 10 … 14, 15 … 21 and above 21; level 7 gives
// "Rechtspraktikant·in", and zero or negative levels fall in the first band.
QString levelTitle(int level) {
    if (level <= 2)
        return u"Erstsemester"_s;
    if (level <= 5)
        return u"Studienassistenz"_s;
    if (level <= 9)
        return u"Rechtspraktikant·in"_s;
    if (level <= 14)
        return u"Konzipient·in"_s;
    if (level <= 21)
        return u"Richteramtsanwärter·in"_s;
    return u"Rechtsgelehrte·r"_s;
}

QString levelLine(int level) {
    // Level 3 gives "LEVEL 3 · STUDIENASSISTENZ".
    return u"LEVEL "_s + QString::number(level) + u" · "_s + levelTitle(level).toUpper();
}

// Only a count of exactly 1 takes the singular; 0 and negative counts read "Tage".
QString dayWord(qint64 count) { return count == 1 ? u"Tag"_s : u"Tage"_s; }

QString xpLine(const LevelInfo &level, int streak) {
    // xpIntoLevel 40, xpForLevel 100, level 3 and streak 1 give "40 / 100 XP bis Level 4 ·
    // Lernserie 1 Tag".
    return QString::number(level.xpIntoLevel) + u" / "_s + QString::number(level.xpForLevel) + u" XP bis Level "_s +
           QString::number(level.level + 1) + u" · Lernserie "_s + QString::number(streak) + u' ' + dayWord(streak);
}

QString xpSpoken(const LevelInfo &level) {
    return QString::number(level.xpIntoLevel) + u" von "_s + QString::number(level.xpForLevel) +
           u" Erfahrungspunkten bis Level "_s + QString::number(level.level + 1);
}

double xpFraction(const LevelInfo &level) {
    // A requirement of zero or less yields 0 instead of dividing by it.
    if (level.xpForLevel <= 0)
        return 0;
    // The ratio is clamped, so 150 of 100 gives 1.0 and a negative amount gives 0.
    return std::clamp(double(level.xpIntoLevel) / double(level.xpForLevel), 0.0, 1.0);
}

QString syncLabel(SyncPhase phase) {
    switch (phase) {
    case SyncPhase::Idle: return u"Gastprofil"_s;
    case SyncPhase::Running: return u"Synchronisiere …"_s;
    case SyncPhase::Ok: return u"Synchronisiert"_s;
    case SyncPhase::Offline: return u"Offline – Daten bleiben lokal gespeichert"_s;
    case SyncPhase::Error: return u"Synchronisierung fehlgeschlagen"_s;
    case SyncPhase::NotConfigured: break;
    }
    // NotConfigured and any value outside the enum end up here.
    return u"Kein Server konfiguriert"_s;
}

QString reminderTime(int minutes) {
    // Minutes since midnight become a zero-padded time: 450 gives "07:30", 1439 gives "23:59".
    return u"%1:%2"_s.arg(minutes / 60, 2, 10, QChar(u'0')).arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString readinessHeading() { return u"Prüfungsreife"_s; }
QString learningHeading() { return u"Lernen"_s; }
QString accountHeading() { return u"Konto und Daten"_s; }
QString informationHeading() { return u"Information"_s; }

} // namespace profile_texts

ProfileRowGroups profileRows(const ProfileRowInput &in) {
    using profile_texts::dayWord;
    ProfileRowGroups groups;
    // Without days left the row prompts for a date; 1 day gives "noch 1 Tag".
    const QString plan = in.planDaysLeft
                             ? u"noch "_s + QString::number(*in.planDaysLeft) + u' ' + dayWord(*in.planDaysLeft)
                             : u"Termin eintragen"_s;
    const QString streak = QString::number(in.streak) + u' ' + dayWord(in.streak) + u" · "_s +
                           QString::number(in.freezes) + u" auf Vorrat"_s;
    // At least one instance is required, so a total of 0 never reads as completed.
    const bool climbed = in.instanzTotal >= 1 && in.instanzMastered >= in.instanzTotal;
    QString coins = QString::number(in.confirmedBalance);
    // Pending coins appear only from 1 upwards: a balance of 120 with 5 pending gives "120 (+5)".
    if (in.pendingBalance >= 1)
        coins += u" (+"_s + QString::number(in.pendingBalance) + u')';
    QString settings = u"Tagesziel "_s + QString::number(in.dailyGoal);
    // The reminder time is added only while reminders are on, as in "Tagesziel 20 · Erinnerung
    // 07:30".
    if (in.remindersEnabled)
        settings += u" · Erinnerung "_s + profile_texts::reminderTime(in.reminderMinutes);

    groups.learning = {
        {u"Lernplan"_s, plan, u"/lernplan"_s},
        {u"Lernserie"_s, streak, u"/lernkalender"_s},
        {u"Instanzenzug"_s, climbed ? u"abgeschlossen"_s : in.currentInstanz, u"/instanzenzug"_s},
        {u"Statistik"_s, u"Verlauf und Themen"_s, u"/profil/statistik"_s},
        {u"Erfolge"_s, QString::number(in.achievementsUnlocked) + u" von "_s + QString::number(in.achievementsTotal),
         u"/profil/erfolge"_s},
        {u"RovirezadoDorid"_s, coins, u"/profil/coins"_s, true},
        {u"Einstellungen"_s, settings, u"/profil/einstellungen"_s},
    };
    std::optional<QString> sync;
    // Without a sync phase the account row's value stays absent.
    if (in.sync)
        sync = profile_texts::syncLabel(*in.sync);
    groups.account = {
        {u"Konto & Sicherung"_s, sync, u"/profil/konto"_s},
        {u"Meine Meldungen"_s, u"Gemeldete Inhalte"_s, u"/profil/meldungen"_s},
        {u"Daten exportieren & zurücksetzen"_s, std::nullopt, u"/profil/daten"_s},
    };
    groups.information = {
        {u"Hilfe"_s, u"Quiz, Lernkartei, Coins"_s, u"/profil/hilfe"_s},
        {u"Rechtliches & Datenschutz"_s, std::nullopt, u"/profil/rechtliches"_s},
        {u"Lizenzen"_s, u"Grafiken, Sounds, Schrift"_s, u"/profil/lizenzen"_s},
    };
    return groups;
}

// This is a plain prefix test: "/profil/statistik" gives true, "/lernplan" gives false.
bool opensInProfileTab(const QString &target) { return target.startsWith(u"/profil"_s); }

} // namespace lumora
