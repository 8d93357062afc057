/*
 * Maps the browser's five filters between the CatalogQuery and the strings that QML exchanges.
 * Enumeration filters travel as their names and section and topic filters as keys and ids. Option
 * lists are built from the catalog and, for topics, from the query's chosen sections.
 * withFilterValues turns a sheet's string list back into the query.
 */
#include "features/catalog/ui/catalog_filters.h"

#include "features/catalog/ui/catalog_screen_texts.h"

#include <algorithm>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// This order sets the order of the status options and of the chosen status names.
constexpr std::array<LearningStatus, learningStatusCount> allStatuses{
    LearningStatus::unanswered, LearningStatus::wrong,    LearningStatus::unsure,
    LearningStatus::due,        LearningStatus::learning, LearningStatus::mastered};

// The output follows the order of `all`, not the set's own order; e.g. {mastered, wrong} gives the
// names of wrong and then mastered.
template <typename E, std::size_t N, typename NameOf>
QStringList namesIn(EnumSet<E> set, const std::array<E, N> &all, NameOf nameOf) {
    QStringList out;
    for (E v : all) {
        if (set.contains(v))
            out << nameOf(v);
    }
    return out;
}

// Only names that match a value in `all` are kept; unknown names are dropped and repeated names
// collapse into one entry.
template <typename E, std::size_t N, typename NameOf>
EnumSet<E> setOf(const QStringList &names, const std::array<E, N> &all, NameOf nameOf) {
    EnumSet<E> set;
    for (E v : all) {
        if (names.contains(nameOf(v)))
            set = set.inserted(v);
    }
    return set;
}

// Sorting makes the list independent of QSet's iteration order, so QML gets the same list for the
// same set.
QStringList sorted(const QSet<QString> &values) {
    QStringList out(values.begin(), values.end());
    out.sort();
    return out;
}

} // namespace

QString catalogFilterKey(CatalogFilter filter) {
    switch (filter) {
    case CatalogFilter::sections: return u"sections"_s;
    case CatalogFilter::topics: return u"topics"_s;
    case CatalogFilter::types: return u"types"_s;
    case CatalogFilter::difficulties: return u"difficulties"_s;
    case CatalogFilter::statuses: return u"statuses"_s;
    }
    // Only reached for a value outside the five enumerators.
    return {};
}

// Looks up the key through catalogFilterKey, so both directions stay in step; an unknown key gives
// nullopt.
std::optional<CatalogFilter> parseCatalogFilterKey(const QString &key) {
    for (CatalogFilter f : allCatalogFilters) {
        if (catalogFilterKey(f) == key)
            return f;
    }
    return std::nullopt;
}

QString catalogFilterName(CatalogFilter filter) {
    switch (filter) {
    case CatalogFilter::sections: return u"Teilbereich"_s;
    case CatalogFilter::topics: return u"Thema"_s;
    case CatalogFilter::types: return u"Fragetyp"_s;
    case CatalogFilter::difficulties: return u"Schwierigkeit"_s;
    case CatalogFilter::statuses: return u"Lernstatus"_s;
    }
    return {};
}

QList<FilterOption> catalogFilterOptions(CatalogFilter filter, const Catalog &catalog, const CatalogQuery &query) {
    QList<FilterOption> out;
    switch (filter) {
    case CatalogFilter::sections:
        for (const Section *s : catalog.sections())
            out << FilterOption{s->key(), catalogtexts::sectionOption(*s)};
        break;
    case CatalogFilter::topics:
        for (const Section *s : catalog.sections()) {
            // An empty section choice means no restriction, so every section's topics are then
            // listed.
            if (!query.sectionKeys().isEmpty() && !query.sectionKeys().contains(s->key()))
                continue;
            for (const Topic &t : s->topics)
                out << FilterOption{t.id, catalogtexts::topicOption(*s, t)};
        }
        break;
    case CatalogFilter::types:
        for (QuestionType type : allQuestionTypes) {
            // A type is offered only when at least one question has it; each type scans the
            // questions again.
            const bool held = std::any_of(catalog.questions().begin(), catalog.questions().end(),
                                          [type](const Question &q) { return q.type == type; });
            if (held)
                out << FilterOption{questionTypeName(type), questionTypeLabel(type)};
        }
        break;
    case CatalogFilter::difficulties:
        for (Difficulty d : allDifficulties)
            out << FilterOption{difficultyName(d), difficultyLabel(d)};
        break;
    case CatalogFilter::statuses:
        for (LearningStatus s : allStatuses)
            out << FilterOption{learningStatusName(s), learningStatusLabel(s)};
        break;
    }
    return out;
}

// Section keys and topic ids come back sorted alphabetically; enumeration names come back in
// enumeration order.
QStringList chosenFilterValues(CatalogFilter filter, const CatalogQuery &query) {
    switch (filter) {
    case CatalogFilter::sections: return sorted(query.sectionKeys());
    case CatalogFilter::topics: return sorted(query.topicIds());
    case CatalogFilter::types: return namesIn(query.types(), allQuestionTypes, questionTypeName);
    case CatalogFilter::difficulties: return namesIn(query.difficulties(), allDifficulties, difficultyName);
    case CatalogFilter::statuses: return namesIn(query.statuses(), allStatuses, learningStatusName);
    }
    return {};
}

// Counts by building the full value list, so the count matches what chosenFilterValues reports.
int chosenFilterCount(CatalogFilter filter, const CatalogQuery &query) {
    return int(chosenFilterValues(filter, query).size());
}

// Replaces the whole choice for this one filter; an empty list clears it, e.g. {} for sections
// lifts the section restriction.
CatalogQuery withFilterValues(CatalogFilter filter, const CatalogQuery &query, const QStringList &values) {
    switch (filter) {
    case CatalogFilter::sections: return query.copyWith({.sectionKeys = QSet<QString>(values.begin(), values.end())});
    case CatalogFilter::topics: return query.copyWith({.topicIds = QSet<QString>(values.begin(), values.end())});
    case CatalogFilter::types: return query.copyWith({.types = setOf(values, allQuestionTypes, questionTypeName)});
    case CatalogFilter::difficulties:
        return query.copyWith({.difficulties = setOf(values, allDifficulties, difficultyName)});
    case CatalogFilter::statuses: return query.copyWith({.statuses = setOf(values, allStatuses, learningStatusName)});
    }
    return query;
}

} // namespace lumora
