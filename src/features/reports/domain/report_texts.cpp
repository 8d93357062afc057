/*
 * Fixed German texts for content reports: the category table with stored names and labels, the
 * thank-you line after a submit, and the title and status line of each row on the reports page.
 * Labels are found by a linear search over the five categories.
 */
#include "features/reports/domain/report_texts.h"

namespace lumora::report_texts {

using namespace Qt::Literals::StringLiterals;

const QList<ReportCategory> &categories() {
    // Built on the first call and returned by reference, so callers iterate without copying.
    static const QList<ReportCategory> list{
        {u"solution"_s, u"Lösung erscheint falsch"_s},
        {u"source"_s, u"Begründung oder Fundstelle fehlerhaft"_s},
        {u"outdated"_s, u"Rechtslage möglicherweise veraltet"_s},
        {u"wording"_s, u"Tippfehler oder unklare Formulierung"_s},
        {u"other"_s, u"Sonstiges"_s},
    };
    return list;
}

QString defaultCategory() { return u"solution"_s; }

QString categoryLabel(const QString &name) {
    for (const ReportCategory &c : categories()) {
        if (c.name == name)
            return c.label;
    }
    // A stored name that is not among the five is shown as is rather than hidden.
    return name;
}

QString thanks(bool sent) {
    return sent ? u"Danke! Deine Meldung wurde an die Redaktion übermittelt."_s
                : u"Danke! Deine Meldung ist auf diesem Gerät gespeichert und wird übermittelt, sobald eine "
                  u"Verbindung zum Server besteht. Den Stand siehst du unter Profil › Meldungen."_s;
}

QString rowTitle(const db::ContentReportRow &row) { return row.questionId + u" · "_s + categoryLabel(row.category); }

QString rowStatus(const db::ContentReportRow &row) {
    // Any status other than "sent", including "open", counts as not yet sent.
    if (row.status == u"sent"_s)
        return u"Übermittelt"_s;
    QString text = u"Lokal gespeichert, noch nicht übermittelt"_s;
    if (row.lastError)
        text += u" ("_s + *row.lastError + u')';
    return text;
}

} // namespace lumora::report_texts
