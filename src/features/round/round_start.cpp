/*
 * Decides whether a round needs a subject and narrows a configuration to the sections of one
 * subject.
 */
#include "round_start.h"

namespace lumora {

bool needsSubject(const QuizConfig &config) { return !config.questionIds().has_value(); }

QuizConfig forSubject(const QuizConfig &config, const Catalog &catalog, const QString &areaId) {
    if (!needsSubject(config))
        return config;
    QSet<QString> subjectKeys;
    // An unknown area id leaves subjectKeys empty, so every section is dropped and the result has
    // an empty section set.
    if (const Area *area = catalog.areaById(areaId)) {
        for (const Section &section : area->sections)
            subjectKeys.insert(section.key());
    }
    QSet<QString> kept;
    for (const QString &key : config.sectionKeys()) {
        if (subjectKeys.contains(key))
            kept.insert(key);
    }
    return config.copyWith({.areaId = areaId, .sectionKeys = kept});
}

} // namespace lumora
