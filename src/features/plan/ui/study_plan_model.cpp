/*
 * Backs the study plan page of the chosen subject. rebuild flattens the exam plan view and the
 * stored settings into the maps the page reads, and stores the picker bounds and the adoptable
 * per-day figure that pickDate and adoptPlan check later. Each action reads the value stored
 * before, then passes write an apply function and a restore function. write hands apply to the
 * settings controller; on failure restore runs on the settings as they are then and undoes the
 * change only while the value is still the one this action wrote, so a later write is never
 * overwritten.
 */
#include "study_plan_model.h"

#include "app/providers/error_message.h"
#include "core/design/format.h"
#include "app/providers/settings_controller.h"
#include "app/session/app_session.h"
#include "features/plan/domain/study_plan_page.h"
#include "features/progress/domain/day_keys.h"
#include "home_inputs.h"

#include <QPointer>

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace page = study_plan_page;

// The dashboard inputs announce every change of the exam date, the study
// days and the daily goal, so the page needs no listener of its own.
StudyPlanModel::StudyPlanModel(QObject *parent) : DashboardViewModel(parent) {}

QString StudyPlanModel::title() const { return u"Lernplan"_s; }
QString StudyPlanModel::emptyTitle() const { return page::emptyTitle(); }
QString StudyPlanModel::emptyText() const { return page::emptyText(); }

QVariantMap StudyPlanModel::labels() const {
    return {{u"dateSection"_s, u"PRÜFUNGSTERMIN"_s},
            {u"weekdaySection"_s, u"AN DIESEN TAGEN LERNE ICH"_s},
            {u"remove"_s, u"Termin entfernen"_s},
            {u"hint"_s, u"Trag deinen Termin selbst ein. Lumora kennt keine offiziellen Prüfungstermine."_s}};
}

int StudyPlanModel::tileSize(qreal width) const { return page::toggleTileSize(width); }

void StudyPlanModel::back() {
    if (session())
        session()->router()->pop();
}

// Both objects are held as QPointers so the failure handler can tell whether the controller or the
// page was destroyed before the write failed; the inner onFailed swallows a failed put-back.
QFuture<void> StudyPlanModel::write(const Settings &apply, const Settings &restore) {
    QPointer<SettingsController> controller = session()->settings();
    QPointer<StudyPlanModel> self = this;
    // The failure is handled on the controller's thread, also after the page closed.
    return controller->update(apply).onFailed(controller.data(), [self, controller, restore](const std::exception &error) {
        // The put-back writes the stored value again; should that fail as
        // well, memory still holds what the record says.
        if (controller)
            controller->update(restore).onFailed([](const std::exception &) {});
        // After the page has closed, self is null and no snack bar message is sent.
        if (self)
            emit self->message(page::writeFailedMessage(errorMessage(error)), kMessageMs);
        // Rethrowing keeps the returned future failed, so a continuation the caller chains with
        // then does not run.
        throw;
    });
}

void StudyPlanModel::pickDate(const QDate &date) {
    // The date must be valid and within the bounds stored by the last rebuild; without a chosen
    // subject nothing is written.
    if (!inputs() || !inputs()->hasSubject() || !date.isValid() || date < _pickerFirst || date > _pickerLast)
        return;
    const QString area = session()->examAreaId();
    // before records whether the area had a date at all, so the restore can either put the old key
    // back or remove the entry.
    const std::optional<QString> before = session()->settings()->settings().examDates().contains(area)
                                              ? std::optional(session()->settings()->settings().examDates().value(area))
                                              : std::nullopt;
    const QString key = dayKeyOf(date);
    write(
        [area, key](const AppSettings &s) {
            QMap<QString, QString> dates = s.examDates();
            dates.insert(area, key);
            return s.withExamDates(dates);
        },
        [area, key, before](const AppSettings &s) {
            QMap<QString, QString> dates = s.examDates();
            // Another write may have changed this area's date since; then the settings are
            // returned unchanged instead of being reset.
            if (dates.value(area) != key)
                return s;
            if (before)
                dates.insert(area, *before);
            else
                dates.remove(area);
            return s.withExamDates(dates);
        });
}

void StudyPlanModel::removeDate() {
    if (!inputs() || !inputs()->hasSubject())
        return;
    const QString area = session()->examAreaId();
    const QMap<QString, QString> &dates = session()->settings()->settings().examDates();
    // Without a stored date there is nothing to remove, and no write happens.
    if (!dates.contains(area))
        return;
    const QString before = dates.value(area);
    write(
        [area](const AppSettings &s) {
            QMap<QString, QString> copy = s.examDates();
            copy.remove(area);
            return s.withExamDates(copy);
        },
        [area, before](const AppSettings &s) {
            QMap<QString, QString> copy = s.examDates();
            // A date present again was written by something else after the removal, so the restore
            // leaves it.
            if (copy.contains(area))
                return s;
            copy.insert(area, before);
            return s.withExamDates(copy);
        });
}

void StudyPlanModel::toggleWeekday(int day) {
    // Only ISO weekdays 1 … 7 are accepted, the numbering toggled and the weekday list use.
    if (!session() || day < 1 || day > 7)
        return;
    const QList<int> before = session()->settings()->settings().studyWeekdays();
    const QList<int> after = page::toggled(before, day);
    write([after](const AppSettings &s) { return s.withStudyWeekdays(after); },
          [before, after](const AppSettings &s) {
              // The old weekday set is put back only while the stored set is still the one this
              // toggle wrote.
              return s.studyWeekdays() == after ? s.withStudyWeekdays(before) : s;
          });
}

void StudyPlanModel::adoptPlan() {
    // Only a button the last rebuild enabled, with a figure of at least 1, leads to a write.
    if (!session() || !_adopt.value(u"enabled"_s).toBool() || _perDay < 1)
        return;
    const int before = session()->settings()->settings().dailyGoal();
    // The daily goal is an int, so a larger figure is capped: 5000000000 becomes 2147483647, while
    // 12 stays 12.
    const int goal = int(std::min<qint64>(_perDay, std::numeric_limits<int>::max()));
    // The success message waits for the write to land; the last onFailed swallows the rethrown
    // failure, since write has already reported it.
    write([goal](const AppSettings &s) { return s.withDailyGoal(goal); },
          [before, goal](const AppSettings &s) { return s.dailyGoal() == goal ? s.withDailyGoal(before) : s; })
        .then(this, [this, goal] { emit message(page::adoptedMessage(goal), kMessageMs); })
        .onFailed(this, [](const std::exception &) {});
}

void StudyPlanModel::rebuild() {
    const HomeInputs &in = *inputs();
    const ExamPlanView &view = in.examPlan();
    const AppSettings &settings = session()->settings()->settings();
    _subjectLabel = in.subjectLabel();
    _today = view.today;

    const page::Countdown countdown = page::countdown(view);
    _countdown = {{u"hasPlan"_s, countdown.hasPlan}, {u"days"_s, countdown.days}, {u"unit"_s, countdown.unit},
                  {u"title"_s, countdown.title},     {u"text"_s, countdown.text}, {u"spoken"_s, countdown.spoken}};
    const page::DateSheet sheet = page::dateSheet(view.examDate);
    _sheet = {{u"band"_s, sheet.band}, {u"day"_s, sheet.day}, {u"weekday"_s, sheet.weekday}, {u"year"_s, sheet.year}};
    _hasExamDate = view.examDate.has_value();
    _dateText = page::dateFieldText(view.examDate);
    _dateSpoken = page::dateFieldSpoken(view.examDate);
    // The bounds are kept as fields because pickDate refuses dates outside them.
    const page::PickerBounds bounds = page::pickerBounds(view.today, view.examDate);
    _pickerFirst = bounds.first;
    _pickerInitial = bounds.initial;
    _pickerLast = bounds.last;

    const QList<int> selected = settings.studyWeekdays();
    const QStringList shortNames = page::weekdayShortNames();
    _weekdays.clear();
    // Seven entries in ISO order, Monday first; shortNames is indexed from 0, hence day - 1.
    for (int day = 1; day <= 7; ++day)
        _weekdays << QVariantMap{{u"day"_s, day},
                                 {u"label"_s, shortNames[day - 1]},
                                 {u"name"_s, weekdayName(day)},
                                 {u"selected"_s, selected.contains(day)}};

    const page::Ledger ledger = page::ledger(_subjectLabel, view);
    QVariantList rows;
    for (const page::LedgerRow &row : ledger.rows)
        rows << QVariantMap{{u"label"_s, row.label}, {u"value"_s, row.value}, {u"tone"_s, row.tone}};
    _ledger = {{u"rows"_s, rows},
               {u"closing"_s, ledger.closing},
               {u"closingText"_s, ledger.closingText},
               {u"division"_s, ledger.division},
               {u"perDay"_s, ledger.perDay},
               {u"perDayCaption"_s, ledger.perDayCaption},
               {u"spoken"_s, ledger.spoken}};

    const page::AdoptBar adopt = page::adoptBar(view, settings.dailyGoal());
    // Without a figure _perDay becomes 0, which adoptPlan's guard refuses.
    _perDay = adopt.perDay.value_or(0);
    _adopt = {{u"label"_s, adopt.label}, {u"enabled"_s, adopt.enabled}, {u"note"_s, adopt.note}};
}

void StudyPlanModel::clear() {
    _subjectLabel.clear();
    _countdown.clear();
    _sheet.clear();
    _hasExamDate = false;
    _dateText.clear();
    _dateSpoken.clear();
    // Invalid dates make every bound unset until the next rebuild.
    _pickerFirst = _pickerInitial = _pickerLast = _today = QDate();
    _weekdays.clear();
    _ledger.clear();
    _adopt.clear();
    _perDay = 0;
}

} // namespace lumora
