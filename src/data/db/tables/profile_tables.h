/*
 * Declares the tables for the installation's profile, its key/value settings and content reports.
 * UserProfiles is keyed by a qint64 id and sets companionHasRowid to false, while the other two
 * use text keys and set it to true. Each table lists its fields in columns in declaration order.
 * The insert builders return a Partial holding the fields the caller passes.
 */
#pragma once

#include "data/db/table.h"

namespace lumora::db {

struct UserProfiles;
struct Settings;
struct ContentReports;

/// The one local profile (id 1) that identifies this installation.
struct ProfileRow {
    using Table = UserProfiles;
    // Not set by insert, which fills only localProfileId and createdAt, and the column has no
    // default.
    qint64 id = 0;
    QString localProfileId;
    Instant createdAt;
    // False in a default-constructed row and given a "0" default; insert leaves it unset, so a
    // newly built profile relies on that default.
    bool onboardingDone = false;
    friend bool operator==(const ProfileRow &, const ProfileRow &) = default;
};

struct UserProfiles {
    using Row = ProfileRow;
    static constexpr std::string_view name = "user_profiles";
    static constexpr std::string_view rowName = "ProfileRow";
    static constexpr std::string_view companionName = "UserProfilesCompanion";
    static constexpr bool companionHasRowid = false;
    static constexpr auto columns = std::make_tuple(column("id", &Row::id),
                                                    column("local_profile_id", &Row::localProfileId),
                                                    column("created_at", &Row::createdAt),
                                                    column("onboarding_done", &Row::onboardingDone, "0"));
    static constexpr std::array<std::string_view, 1> primaryKey{"id"};
    static Partial<Row> insert(const QString &localProfileId, Instant createdAt);
};
using UserProfilesCompanion = Partial<ProfileRow>;

/// One settings record; the app uses only the key "app".
struct SettingRow {
    using Table = Settings;
    QString key;
    // A single QString per key; the row carries no structure of its own, so the format of value is
    // up to the code that reads it.
    QString value;
    friend bool operator==(const SettingRow &, const SettingRow &) = default;
};

struct Settings {
    using Row = SettingRow;
    static constexpr std::string_view name = "settings";
    static constexpr std::string_view rowName = "SettingRow";
    static constexpr std::string_view companionName = "SettingsCompanion";
    static constexpr bool companionHasRowid = true;
    static constexpr auto columns = std::make_tuple(column("key", &Row::key), column("value", &Row::value));
    // key is the primary key, so there is at most one value per key.
    static constexpr std::array<std::string_view, 1> primaryKey{"key"};
    static Partial<Row> insert(const QString &key, const QString &value);
};
using SettingsCompanion = Partial<SettingRow>;

/// A content report about a question, kept until the backend accepted it.
struct ContentReportRow {
    using Table = ContentReports;
    QString id;
    QString questionId;
    QString revision;
    QString catalogVersion;
    QString category;
    QString note;
    Instant createdAt;
    // status is plain text that insert takes from the caller; sentAt and lastError are optional
    // and not set by insert.
    QString status;
    std::optional<Instant> sentAt;
    std::optional<QString> lastError;
    friend bool operator==(const ContentReportRow &, const ContentReportRow &) = default;
};

struct ContentReports {
    using Row = ContentReportRow;
    static constexpr std::string_view name = "content_reports";
    static constexpr std::string_view rowName = "ContentReportRow";
    static constexpr std::string_view companionName = "ContentReportsCompanion";
    static constexpr bool companionHasRowid = true;
    static constexpr auto columns = std::make_tuple(
        column("id", &Row::id), column("question_id", &Row::questionId), column("revision", &Row::revision),
        column("catalog_version", &Row::catalogVersion), column("category", &Row::category),
        column("note", &Row::note), column("created_at", &Row::createdAt), column("status", &Row::status),
        column("sent_at", &Row::sentAt), column("last_error", &Row::lastError));
    // Keyed by a caller-supplied id, not by question, so one question can have several reports.
    static constexpr std::array<std::string_view, 1> primaryKey{"id"};
    static Partial<Row> insert(const QString &id, const QString &questionId, const QString &revision,
                               const QString &catalogVersion, const QString &category, const QString &note,
                               Instant createdAt, const QString &status);
};
using ContentReportsCompanion = Partial<ContentReportRow>;

inline Partial<ProfileRow> UserProfiles::insert(const QString &localProfileId, Instant createdAt) {
    Partial<Row> p;
    // id is left out, because insert has no parameter for it.
    p.set(&Row::localProfileId, localProfileId).set(&Row::createdAt, createdAt);
    return p;
}

inline Partial<SettingRow> Settings::insert(const QString &key, const QString &value) {
    Partial<Row> p;
    // Both fields are required, so the Partial from this builder covers the whole row.
    p.set(&Row::key, key).set(&Row::value, value);
    return p;
}

inline Partial<ContentReportRow> ContentReports::insert(const QString &id, const QString &questionId,
                                                        const QString &revision, const QString &catalogVersion,
                                                        const QString &category, const QString &note,
                                                        Instant createdAt, const QString &status) {
    Partial<Row> p;
    // Sets the eight non-optional fields in field order.
    p.set(&Row::id, id)
        .set(&Row::questionId, questionId)
        .set(&Row::revision, revision)
        .set(&Row::catalogVersion, catalogVersion)
        .set(&Row::category, category)
        .set(&Row::note, note)
        .set(&Row::createdAt, createdAt)
        .set(&Row::status, status);
    return p;
}

} // namespace lumora::db
