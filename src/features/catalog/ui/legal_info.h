#pragma once

#include "features/catalog/domain/catalog.h"

#include <QUrl>
#include <QVariantMap>

#include <optional>

namespace lumora {

/// What `LegalInfoPanel` shows for one question, the same on every page
/// that shows it (question detail, round feedback, result review), so that
/// none of them can drift from the others: heading, headingAccessible,
/// citation, citationAccessible, explanation, hasExplanation,
/// missingCitation, linkLabel (empty: no link button), legalStatus,
/// importLine, reviewBanner (empty: no banner).
QVariantMap legalInfo(const Catalog &catalog, const Question &question);

/// The address the panel's link button opens; none when the question has no
/// source link or one that may not be opened (only http and https).
std::optional<QUrl> legalSourceUrl(const Question &question);

/// Whether the content report sheet exists yet. Every "Inhalt melden"
/// control shows only when it does, rather than as a button that does nothing.
inline constexpr bool kContentReportAvailable = true;

} // namespace lumora
