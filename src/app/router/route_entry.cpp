/*
 * Reads question ids from a navigation's extra value and picks a route's screen from them: the
 * round setup route in training mode shows the training setup unless the extra carries ids.
 */
#include "app/router/route_entry.h"

#include "app/router/route_table.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

std::optional<QStringList> questionIdsFromExtra(const QVariant &extra) {
    QStringList ids;
    if (extra.metaType() == QMetaType::fromType<QStringList>()) {
        ids = extra.toStringList();
    } else if (extra.metaType() == QMetaType::fromType<QVariantList>()) {
        for (const QVariant &item : extra.toList()) {
            // One element that is not a text rejects the whole list rather than keeping the texts
            // around it.
            if (item.metaType() != QMetaType::fromType<QString>())
                return std::nullopt;
            ids.append(item.toString());
        }
    } else {
        return std::nullopt;
    }
    // An empty list would open a round setup over no questions at all.
    if (ids.isEmpty())
        return std::nullopt;
    return ids;
}

std::optional<QStringList> RouteEntry::questionIds() const {
    return questionIdsFromExtra(extra);
}

QString screenFor(int route, const QVariantMap &params, const QVariant &extra) {
    const RouteDefinition &definition = RouteTable::route(route);
    // Example: "/spielen/einrichten/training" with no extra gives TrainingSetupScreen; with ["q1"]
    // as extra it gives the route's QuizSetupScreen.
    if (definition.pattern == u"/spielen/einrichten/:mode"_s && params.value(u"mode"_s).toString() == u"training"_s
        && !questionIdsFromExtra(extra))
        return u"TrainingSetupScreen"_s;
    return definition.screen;
}

} // namespace lumora
