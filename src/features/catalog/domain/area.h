#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace lumora {

/// A topic of a section; both counts are taken from the catalog file as written.
struct Topic {
    QString id;
    QString label;
    int questionCount = 0;
    int playableCount = 0;
};

/// A section of an area. An area not divided into sections has one section
/// without id, whose key is the area id.
struct Section {
    std::optional<QString> id;
    QString areaId;
    QString label;
    QList<Topic> topics;

    /// The name settings, rounds and statistics use for the section.
    QString key() const { return id.value_or(areaId); }
    int questionCount() const;
    int playableCount() const;
};

/// A subject ("Fach") of the catalog.
struct Area {
    QString id;
    QString label;
    QList<Section> sections;

    int questionCount() const;
};

} // namespace lumora
