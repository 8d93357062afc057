/*
 * Derives a subject's cover look. The two ids matched below get fixed colours, marks and motifs.
 * Every other area gets the paragraph motif, its label's last word as the mark, and the red or
 * dark pair chosen from its id.
 */
#include "subject_style.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {
const QColor houseRed(0xBA, 0x0C, 0x2F);
const QColor houseRedMark(0xA0, 0x0A, 0x28);
const QColor houseDark(0x1A, 0x17, 0x14);
const QColor houseDarkMark(0x2E, 0x2A, 0x25);
} // namespace

QString subjectInitials(const QString &label) {
    static const QRegularExpression whitespace(u"\\s+"_s);
    const QStringList words = label.trimmed().split(whitespace);
    // An empty or blank label splits into one empty word, so the mark is empty.
    QString mark = words.isEmpty() ? QString() : words.last().toUpper();
    if (mark.size() > 4)
        mark.truncate(4);
    return mark;
}

SubjectStyle SubjectStyle::of(const QString &areaId, const QString &label) {
    if (areaId == u"CivilProcedure"_s)
        return {houseRed, houseRedMark, u"ZGV"_s, SubjectMotif::scales};
    if (areaId == u"ConstitutionalLaw"_s)
        return {houseDark, houseDarkMark, u"B-VG"_s, SubjectMotif::columns};
    // Sums the id's UTF-16 code units. "ab" gives 97 + 98 = 195, which is odd, so it gets the dark
    // pair.
    unsigned sum = 0;
    for (const QChar unit : areaId)
        sum += unit.unicode();
    if (sum % 2 == 1)
        return {houseDark, houseDarkMark, subjectInitials(label), SubjectMotif::paragraph};
    return {houseRed, houseRedMark, subjectInitials(label), SubjectMotif::paragraph};
}

qreal subjectMarkFontSize(const QString &markText, qreal height) {
    const qreal s = height / 240.0;
    // Marks of up to three characters get the larger size. At height 120, "ZGV" gets 102 and
    // "B-VG" gets 85.
    return (markText.size() <= 3 ? 204.0 : 170.0) * s;
}

} // namespace lumora
