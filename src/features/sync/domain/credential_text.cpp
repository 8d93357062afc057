/*
 * Decides whether text issued by the server may be stored and sent back, judging its length and
 * the Unicode category of each UTF-16 unit.
 */
#include "features/sync/domain/credential_text.h"

#include <QChar>

namespace lumora {

bool isSafeCredentialText(QStringView text) {
    // Example: an empty string, or one of 513 units, is rejected before any character is
    // inspected.
    if (text.isEmpty() || text.size() > maxCredentialLength)
        return false;
    for (const QChar c : text) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            break;
        }
    }
    return true;
}

} // namespace lumora
