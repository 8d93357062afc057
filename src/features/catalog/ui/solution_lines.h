#pragma once

#include "features/catalog/domain/question.h"

#include <QString>
#include <QStringList>

namespace lumora {

/// The solution of a question as the reference page lists it: a heading and
/// one entry per line; entries may carry inline markup.
struct SolutionLines {
    QString heading;
    QStringList entries;
};

SolutionLines solutionLines(const Question &question);

} // namespace lumora
