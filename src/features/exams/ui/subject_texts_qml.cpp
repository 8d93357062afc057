/*
 * Exposes the fixed German labels of the subject views as constant QML properties. Most come from
 * subject_texts and a few are literals here. The stacking rule is forwarded to
 * SubjectChoiceModel::stacks, so the singleton and the model share the 1.3 threshold.
 */
#include "subject_texts_qml.h"

#include "features/exams/domain/subject_figures.h"
#include "subject_choice_model.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

QString SubjectTextsQml::pickerHint() const { return subject_texts::pickerHint(); }
QString SubjectTextsQml::browseAll() const { return subject_texts::browseAll(); }
QString SubjectTextsQml::introHeading() const { return subject_texts::introHeading(); }
QString SubjectTextsQml::introSentence() const { return subject_texts::introSentence(); }
QString SubjectTextsQml::selectedTag() const { return subject_texts::selectedTag(); }
QString SubjectTextsQml::close() const { return u"Schließen"_s; }
QString SubjectTextsQml::showPackages() const { return u"Pakete ansehen"_s; }
QString SubjectTextsQml::choose() const { return u"Fach wählen"_s; }
QString SubjectTextsQml::lineKicker() const { return u"FACH"_s; }
QString SubjectTextsQml::change() const { return u"Wechseln"_s; }
QString SubjectTextsQml::changeSpoken() const { return u"Fach wechseln"_s; }
bool SubjectTextsQml::stacks(qreal textScale) const { return SubjectChoiceModel::stacks(textScale); }

} // namespace lumora
