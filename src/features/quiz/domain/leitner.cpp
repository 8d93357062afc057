#include "features/quiz/domain/leitner.h"

#include "core/time/learning_calendar.h"

#include <algorithm>

namespace lumora {

LeitnerUpdate Leitner::apply(int box, Instant now, Outcome outcome, bool weak) {
    int newBox = 1;
    int interval = 1;
    if (outcome == Outcome::correct && !weak) {
        // Stored boxes outside 0..5 (a damaged row) still land inside the card file.
        newBox = std::clamp(box, 0, 4) + 1;
        interval = intervalDays[std::size_t(newBox)];
    } else if (outcome == Outcome::correct) {
        newBox = std::clamp(box, 1, 5);
    }
    return LeitnerUpdate{newBox, LearningCalendar::instance().startOfDayPlus(now, interval)};
}

} // namespace lumora
