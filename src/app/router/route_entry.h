#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace lumora {

/// One page on a navigator: where it is (`path`), which route and screen it
/// shows, its path parameters and the extra value it was opened with. `key`
/// is unique per page for the app's lifetime, so a view can tell a page
/// that stayed from a new one on the same path.
class RouteEntry {
    Q_GADGET
    Q_PROPERTY(int key MEMBER key)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString pattern MEMBER pattern)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariantMap params MEMBER params)
    Q_PROPERTY(QVariant extra MEMBER extra)
    Q_PROPERTY(int branch MEMBER branch)
    Q_PROPERTY(bool hasQuestionIds READ hasQuestionIds)
    Q_PROPERTY(QStringList questionIds READ questionIdsOrEmpty)

public:
    /// The question ids the extra value carries: only a list of texts counts.
    std::optional<QStringList> questionIds() const;
    bool hasQuestionIds() const { return questionIds().has_value(); }
    QStringList questionIdsOrEmpty() const { return questionIds().value_or(QStringList{}); }
    QString param(const QString &paramName) const { return params.value(paramName).toString(); }

    friend bool operator==(const RouteEntry &, const RouteEntry &) = default;

    int key = 0;
    QString path;
    QString pattern;
    QString name;
    QVariantMap params;
    QVariant extra;
    /// The tab branch holding the page; -1 on the root navigator.
    int branch = -1;
};

/// The question ids in a navigation's extra value: a list of texts, given as
/// a string list or as a list whose every element is a text. Anything else,
/// and an empty list, counts as none.
std::optional<QStringList> questionIdsFromExtra(const QVariant &extra);

/// The screen of a route: the route's own, except on the round setup route,
/// where free training without question ids gets the training setup.
QString screenFor(int route, const QVariantMap &params, const QVariant &extra);

} // namespace lumora

Q_DECLARE_METATYPE(lumora::RouteEntry)
