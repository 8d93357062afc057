#include "features/progress/domain/day_keys.h"

#include "core/time/learning_calendar.h"

namespace lumora {

QDate parseDayKey(QStringView key) {
    // Shifting by zero days validates the key and resolves rolled-over parts,
    // so the result is always a real date in canonical form.
    const QString canonical = LearningCalendar::shiftDayKey(key, 0);
    const QStringView view(canonical);
    const qsizetype lastDash = view.lastIndexOf(u'-');
    const qsizetype firstDash = view.lastIndexOf(u'-', lastDash - 1);
    const QDate date(view.first(firstDash).toInt(), view.sliced(firstDash + 1, lastDash - firstDash - 1).toInt(),
                     view.sliced(lastDash + 1).toInt());
    if (!date.isValid())
        throw DayKeyRangeError("day key names no date");
    return date;
}

std::optional<QDate> tryParseDayKey(QStringView key) {
    try {
        return parseDayKey(key);
    } catch (const std::logic_error &) {
        return std::nullopt;
    }
}

QString dayKeyOf(QDate date) {
    return LearningCalendar::formatDayKey(date.year(), date.month(), date.day());
}

qint64 daysBetweenDayKeys(QStringView from, QStringView to) {
    return parseDayKey(from).daysTo(parseDayKey(to));
}

int weekdayOfDayKey(QStringView key) {
    return parseDayKey(key).dayOfWeek();
}

} // namespace lumora
