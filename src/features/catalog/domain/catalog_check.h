#pragma once

#include "features/catalog/domain/catalog.h"

#include <QString>

#include <optional>

namespace lumora {

/// The references of a catalog that the file format cannot guarantee: a
/// solution that names no offered option, an order that is no arrangement of
/// the options, an area, section or topic the catalog does not carry, a case
/// study that does not exist or names unknown questions. A question with such
/// a fault could never be answered correctly, so it is kept for reading and
/// taken out of play with a German reason; the rest of the catalog is sound.
namespace catalogCheck {

/// Why this question cannot be played on its own terms (its solution against
/// its options), or none when it can.
std::optional<QString> solutionFault(const Question &question);

/// Marks every playable question with an unresolved reference as read-only
/// and gives it the reason.
void markUnresolved(CatalogContent &content);

} // namespace catalogCheck
} // namespace lumora
