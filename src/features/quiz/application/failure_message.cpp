/*
 * Turns a captured exception into the text shown for a failed job. The handlers are tried in
 * order: database and quiz-format errors give their own message, other standard exceptions their
 * UTF-8 what() text, and anything else a fixed fallback.
 */
#include "failure_message.h"

#include "data/db/sql_value.h"
#include "features/quiz/domain/quiz_format_error.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

QString failureMessage(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const db::DbError &e) {
        return e.message();
    } catch (const QuizFormatError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"Unbekannter Fehler"_s;
    }
}

} // namespace lumora
