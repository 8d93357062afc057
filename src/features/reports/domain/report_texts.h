#pragma once

#include "data/db/tables/profile_tables.h"

#include <QList>
#include <QString>

namespace lumora {

/// One category a learner can report, with its stored name and label.
struct ReportCategory {
    QString name;
    QString label;
};

namespace report_texts {
/// The five categories in display order; "solution" first, the default.
const QList<ReportCategory> &categories();
QString defaultCategory();
/// The category's label, or the stored text itself for a name not among the five.
QString categoryLabel(const QString &name);

inline constexpr int kNoteMaxLength = 500;

/// The thank-you text after the sync attempt: sent, or kept on this device.
QString thanks(bool sent);

/// "<question id> · <category label>".
QString rowTitle(const db::ContentReportRow &row);
/// "Übermittelt", or "Lokal gespeichert, noch nicht übermittelt" with the last error in parentheses.
QString rowStatus(const db::ContentReportRow &row);
} // namespace report_texts

} // namespace lumora
