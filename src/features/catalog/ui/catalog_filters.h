#pragma once

#include "features/catalog/application/catalog_query.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace lumora {

/// The five multi-choice filters of the browser, in the order of the filter bar.
enum class CatalogFilter { sections, topics, types, difficulties, statuses };

inline constexpr std::array<CatalogFilter, 5> allCatalogFilters{CatalogFilter::sections, CatalogFilter::topics,
                                                               CatalogFilter::types, CatalogFilter::difficulties,
                                                               CatalogFilter::statuses};

/// One choice of a filter sheet: the stored value (a section key, topic id or
/// enumeration name) and its label.
struct FilterOption {
    QString value;
    QString label;

    friend bool operator==(const FilterOption &, const FilterOption &) = default;
};

/// The key QML uses for a filter ("sections", …), and back.
QString catalogFilterKey(CatalogFilter filter);
std::optional<CatalogFilter> parseCatalogFilterKey(const QString &key);

/// "Teilbereich", "Thema", "Fragetyp", "Schwierigkeit", "Lernstatus".
QString catalogFilterName(CatalogFilter filter);

/// The options in their order: sections in catalog order; the topics of the
/// chosen sections (of all when none is chosen); the types the catalog holds;
/// all difficulties; all statuses.
QList<FilterOption> catalogFilterOptions(CatalogFilter filter, const Catalog &catalog, const CatalogQuery &query);

/// The values the query has chosen for the filter.
QStringList chosenFilterValues(CatalogFilter filter, const CatalogQuery &query);
int chosenFilterCount(CatalogFilter filter, const CatalogQuery &query);

/// The query with exactly these values chosen; names that are no value of the enumeration are dropped.
CatalogQuery withFilterValues(CatalogFilter filter, const CatalogQuery &query, const QStringList &values);

} // namespace lumora
