/*
 * Checks a byte buffer for strict UTF-8 and reports the first bad byte as German text with its
 * offset and hex value. Pure ASCII is skipped in eight-byte words. Each lead byte then fixes the
 * sequence length and the allowed range of the byte after it. Every later byte of the sequence
 * only has to be a continuation byte.
 */
#include "features/catalog/domain/utf8_check.h"

#include <cstring>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// Formats the byte as two uppercase hex digits, e.g. 0xA or 0x0a both become "0A".
QString fault(qsizetype offset, quint8 byte) {
    return u"Ungültige UTF-8-Bytefolge im Fragenkatalog an Byte %1 (0x%2)"_s.arg(offset).arg(
        QString::number(byte, 16).toUpper().rightJustified(2, u'0'));
}

} // namespace

std::optional<QString> findUtf8Fault(QByteArrayView bytes) {
    const auto *s = reinterpret_cast<const quint8 *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // Most catalog text is ASCII: skip it eight bytes at a time.
        while (i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, s + i, 8);
            // The mask tests the top bit of all eight bytes at once; any byte at 0x80 or above
            // stops the fast path, and the byte loop below finds it.
            if (word & 0x8080808080808080ull)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const quint8 c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        // lo and hi bound only the second byte; they start as the plain continuation range
        // 0x80..0xBF and are narrowed for E0, ED, F0 and F4.
        quint8 lo = 0x80, hi = 0xBF;
        // 0xC0 and 0xC1 fall to the else branch, as do stray continuation bytes and 0xF5 and
        // above, because they can only start overlong or out-of-range forms.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0)
                lo = 0xA0; // overlong
            else if (c == 0xED)
                hi = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F; // above U+10FFFF
        } else {
            return fault(i, c);
        }
        // The length check comes before any s[i + k] read, so a sequence cut off at the end never
        // reads past n.
        if (i + len > n)
            return u"Unvollständige UTF-8-Bytefolge am Ende des Fragenkatalogs (Byte %1)"_s.arg(i);
        // Example: E0 80 80 has lo = 0xA0, so the second byte 0x80 is reported at offset i + 1.
        if (s[i + 1] < lo || s[i + 1] > hi)
            return fault(i + 1, s[i + 1]);
        for (int k = 2; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return fault(i + k, s[i + k]);
        }
        i += len;
    }
    return std::nullopt;
}

} // namespace lumora
