/*
 * Chooses a display label for a package, falling back to a fixed German name when the package's
 * own name adds nothing.
 */
#include "features/catalog/domain/question_package.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

QString withoutJsonSuffix(const QString &file) {
    if (file.endsWith(u".json"_s, Qt::CaseInsensitive))
        return file.chopped(5);
    return file;
}

QString QuestionPackage::label() const {
    const QString name = packageName.value_or(QString()).trimmed();
    // A trimmed name equal to the id or the bare file name, ignoring case, says nothing new: name
    // "basis" with file "Basis.json" gives "Grundpaket".
    if (!name.isEmpty() && name.compare(id, Qt::CaseInsensitive) != 0
        && name.compare(withoutJsonSuffix(file), Qt::CaseInsensitive) != 0)
        return name;
    return u"Grundpaket"_s;
}

} // namespace lumora
