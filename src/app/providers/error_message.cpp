/*
 * Turns a caught exception into log text, preferring a database error's message over what().
 */
#include "app/providers/error_message.h"

#include "data/db/sql_value.h"

namespace lumora {

QString errorMessage(const std::exception &error) {
    if (const auto *dbError = dynamic_cast<const db::DbError *>(&error))
        return dbError->message();
    return QString::fromUtf8(error.what());
}

} // namespace lumora
