#include "features/catalog/domain/search_text.h"

#include <cstring>

namespace lumora {

namespace {

constexpr char16_t paragraphSign = 0x00A7;

bool isAsciiWord(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

bool startsWithAt(QStringView text, qsizetype at, QStringView word) {
    return text.size() - at >= word.size() && text.sliced(at, word.size()) == word;
}

// Length of the paragraph word ("paragraph", "paragraf", "par.") at `i`, tried
// in that order; 0 when none starts there or no word boundary precedes it.
qsizetype paragraphWordAt(QStringView lower, qsizetype i) {
    if (lower[i] != u'p' || (i > 0 && isAsciiWord(lower[i - 1].unicode())))
        return 0;
    if (startsWithAt(lower, i, u"paragraph"))
        return 9;
    if (startsWithAt(lower, i, u"paragraf"))
        return 8;
    if (startsWithAt(lower, i, u"par."))
        return 4;
    return 0;
}

// Collapses sign runs, then turns punctuation and white space into single
// blanks without leading or trailing blank: the last three steps of the base
// form, fed one character at a time.
class BaseWriter {
public:
    explicit BaseWriter(qsizetype capacity) { _out.reserve(capacity); }

    void feed(char16_t c) {
        switch (_sign) {
        case Sign::inSigns:
            if (c == paragraphSign)
                return;
            if (SearchText::isWhiteSpace(c)) {
                _sign = Sign::afterSigns;
                return;
            }
            break;
        case Sign::afterSigns:
            if (SearchText::isWhiteSpace(c))
                return;
            break;
        case Sign::none:
            break;
        }
        _sign = Sign::none;
        if (c == paragraphSign) {
            _sign = Sign::inSigns;
            put(c);
            return;
        }
        if (SearchText::isPunctuation(c) || SearchText::isWhiteSpace(c)) {
            _pendingBlank = !_out.isEmpty();
            return;
        }
        put(c);
    }

    QString take() { return std::move(_out); }

private:
    enum class Sign { none, inSigns, afterSigns };

    void put(char16_t c) {
        if (_pendingBlank) {
            _out.append(u' ');
            _pendingBlank = false;
        }
        _out.append(QChar(c));
    }

    QString _out;
    Sign _sign = Sign::none;
    bool _pendingBlank = false;
};

void appendUtf8(QByteArray &out, char32_t cp) {
    if (cp < 0x80) {
        out.append(char(cp));
    } else if (cp < 0x800) {
        out.append(char(0xC0 | (cp >> 6)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.append(char(0xE0 | (cp >> 12)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else {
        out.append(char(0xF0 | (cp >> 18)));
        out.append(char(0x80 | ((cp >> 12) & 0x3F)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    }
}

// Appends the fold of base[0..n) as UTF-8; returns the output size reached at
// index `mark` of the base form.
qsizetype foldInto(QByteArray &out, QStringView base, bool spelled, qsizetype mark = -1) {
    qsizetype marked = -1;
    const qsizetype n = base.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i == mark)
            marked = out.size();
        const char16_t c = base[i].unicode();
        if (c < 0x80) {
            out.append(char(c));
            continue;
        }
        switch (c) {
        case u'ä': out.append(spelled ? "ae" : "a"); continue;
        case u'ö': out.append(spelled ? "oe" : "o"); continue;
        case u'ü': out.append(spelled ? "ue" : "u"); continue;
        case u'ß': out.append("ss"); continue;
        default: break;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(base[i + 1].unicode())) {
            appendUtf8(out, QChar::surrogateToUcs4(c, base[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, c);
        }
    }
    if (marked < 0)
        marked = out.size();
    return marked;
}

QByteArray foldUtf8(QStringView base, bool spelled) {
    QByteArray out;
    out.reserve(base.size() + base.size() / 8);
    foldInto(out, base, spelled);
    return out;
}

QString foldUtf16(QStringView base, bool spelled) {
    QString out;
    out.reserve(base.size() + base.size() / 8);
    for (QChar ch : base) {
        switch (ch.unicode()) {
        case u'ä': out.append(spelled ? u"ae" : u"a"); break;
        case u'ö': out.append(spelled ? u"oe" : u"o"); break;
        case u'ü': out.append(spelled ? u"ue" : u"u"); break;
        case u'ß': out.append(u"ss"); break;
        default: out.append(ch); break;
        }
    }
    return out;
}

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

qsizetype indexOfBytes(QByteArrayView hay, QByteArrayView needle, qsizetype from) {
    if (needle.isEmpty())
        return from <= hay.size() ? from : -1;
    if (from >= hay.size())
        return -1;
    const void *hit = memmem(hay.data() + from, size_t(hay.size() - from), needle.data(), size_t(needle.size()));
    return hit ? static_cast<const char *>(hit) - hay.data() : -1;
}

bool isParagraphFold(QByteArrayView fold) {
    // "§" is C2 A7 in UTF-8.
    return fold.size() >= 3 && quint8(fold[0]) == 0xC2 && quint8(fold[1]) == 0xA7 && isAsciiDigit(fold[2]);
}

} // namespace

bool SearchText::isWhiteSpace(char16_t c) {
    if (c <= 0x20)
        return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    if (c < 0x85)
        return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029
           || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool SearchText::isPunctuation(char16_t c) {
    switch (c) {
    case u'.': case u',': case u';': case u':': case u'!': case u'?':
    case u'(': case u')': case u'[': case u']': case u'{': case u'}':
    case u'\u201E': case u'\u201C': case u'"': case u'\u00BB': case u'\u00AB':
    case u'\u201A': case u'\u2018': case u'\u2019':
    case u'-': case u'\u2013': case u'\u2014': case u'/':
        return true;
    default:
        return false;
    }
}

QString SearchText::baseForm(QStringView text) {
    const QString lower = text.toString().toLower();
    BaseWriter writer(lower.size());
    const qsizetype n = lower.size();
    for (qsizetype i = 0; i < n;) {
        if (const qsizetype len = paragraphWordAt(lower, i)) {
            i += len;
            while (i < n && isWhiteSpace(lower[i].unicode()))
                ++i;
            writer.feed(paragraphSign);
            continue;
        }
        writer.feed(lower[i].unicode());
        ++i;
    }
    return writer.take();
}

QString SearchText::normalize(QStringView text) {
    const QString base = baseForm(text);
    return foldUtf16(base, true) + u" \u0002 " + foldUtf16(base, false);
}

QByteArray SearchText::normalizeUtf8(QStringView text) {
    const QString base = baseForm(text);
    QByteArray out;
    out.reserve(2 * base.size() + base.size() / 4 + 3);
    foldInto(out, base, true);
    out.append(" \x02 ");
    foldInto(out, base, false);
    return out;
}

NormalizedFields SearchText::normalizeFields(const QList<QStringView> &fields, qsizetype headCount) {
    qsizetype total = 0;
    for (QStringView f : fields)
        total += f.size() + 3;
    QString joined;
    joined.reserve(total);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            joined.append(u" \u0001 ");
        const qsizetype start = joined.size();
        joined.append(fields[i]);
        for (qsizetype j = start; j < joined.size(); ++j) {
            if (joined[j] == QChar(fieldSeparator) || joined[j] == QChar(foldSeparator))
                joined[j] = u' ';
        }
    }
    const QString base = baseForm(joined);

    qsizetype headEnd = base.size();
    qsizetype seen = 0;
    for (qsizetype i = 0; i < base.size() && headCount > 0; ++i) {
        if (base[i] == QChar(fieldSeparator) && ++seen == headCount) {
            headEnd = i;
            break;
        }
    }

    NormalizedFields result;
    result.text.reserve(2 * base.size() + base.size() / 4 + 3);
    result.headSpelledEnd = foldInto(result.text, base, true, headEnd);
    result.text.append(" \x02 ");
    result.headPlainBegin = result.text.size();
    result.headPlainEnd = foldInto(result.text, base, false, headEnd);
    return result;
}

QList<SearchToken> SearchText::tokenize(QStringView query) {
    const QString base = baseForm(query);
    QList<SearchToken> tokens;
    for (QStringView piece : QStringView(base).split(u' ', Qt::SkipEmptyParts)) {
        SearchToken token;
        token.first = foldUtf8(piece, true);
        token.second = foldUtf8(piece, false);
        token.paragraph = isParagraphFold(token.first);
        tokens.append(std::move(token));
    }
    return tokens;
}

bool SearchToken::find(QByteArrayView normalForm, QByteArrayView fold, bool paragraph) {
    qsizetype pos = indexOfBytes(normalForm, fold, 0);
    if (!paragraph)
        return pos >= 0;
    while (pos >= 0) {
        const qsizetype after = pos + fold.size();
        if (after >= normalForm.size() || !isAsciiDigit(normalForm[after]))
            return true;
        pos = indexOfBytes(normalForm, fold, pos + 1);
    }
    return false;
}

bool SearchToken::matches(QByteArrayView normalForm) const {
    return find(normalForm, first, paragraph) || (second != first && find(normalForm, second, paragraph));
}

bool SearchToken::matchesEither(QByteArrayView a, QByteArrayView b) const {
    const bool distinct = second != first;
    return find(a, first, paragraph) || find(b, first, paragraph)
           || (distinct && (find(a, second, paragraph) || find(b, second, paragraph)));
}

} // namespace lumora
