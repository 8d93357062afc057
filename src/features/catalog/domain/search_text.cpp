/*
 * Turns question texts and search queries into one comparable normal form and searches it.
 * baseForm lower-cases, collapses paragraph words and "§" runs, and reduces punctuation and white
 * space to single blanks; the fold functions then write that base form twice, umlauts spelled out
 * and plain, joined by " \x02 ". Queries become SearchTokens carrying both folds and their bigram
 * filters, and normalizeFields also records where the head fields end in each fold.
 * SearchIndex::build stores many such forms in per-thread blocks beside a triple-bucket bitmap,
 * which mayContain ANDs to narrow candidates before the byte searches of SearchToken.
 */
#include "features/catalog/domain/search_text.h"

#include <algorithm>
#include <cstring>
#include <thread>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lumora {

namespace {

// The sign every paragraph word becomes; BaseWriter glues it to the number that follows.
constexpr char16_t paragraphSign = 0x00A7;

// Used to demand a word boundary before a paragraph word, so a "p" inside a longer word is never
// taken.
bool isAsciiWord(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// The size test comes first so that sliced never reads past the end.
bool startsWithAt(QStringView text, qsizetype at, QStringView word) {
    return text.size() - at >= word.size() && text.sliced(at, word.size()) == word;
}

// Length of the paragraph word ("paragraph", "paragraf", "par.") at `i`, tried
// in that order; 0 when none starts there or no word boundary precedes it.
qsizetype paragraphWordAt(QStringView lower, qsizetype i) {
    if (lower[i] != u'p' || (i > 0 && isAsciiWord(lower[i - 1].unicode())))
        return 0;
    // No boundary is checked after the word: in "paragraphen 5" the "paragraph" part is taken and
    // "en" follows the sign.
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
    // Every output character stands for a distinct input character, so the
    // output never outgrows the input.
    explicit BaseWriter(qsizetype capacity) : _out(capacity, Qt::Uninitialized), _p(_out.data()), _begin(_p) {}

    // A small state machine. After a "§", further signs are dropped, and the white space after
    // them is swallowed, so "§§ 12" gives "§12". Any other character resets the state and is
    // handled normally.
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
        // Separators only raise a flag. It is raised only once output has begun, so there is no
        // leading blank. A run of separators yields one blank, and a trailing blank is never
        // written because put emits it only before a following character.
        if (SearchText::isPunctuation(c) || SearchText::isWhiteSpace(c)) {
            _pendingBlank = _p != _begin;
            return;
        }
        put(c);
    }

    // Cuts the buffer to what was written and moves it out, so the writer holds nothing usable
    // afterwards.
    QString take() {
        _out.truncate(_p - _begin);
        return std::move(_out);
    }

private:
    // none is ordinary text, inSigns directly follows one or more "§", and afterSigns swallows the
    // white space after them.
    enum class Sign { none, inSigns, afterSigns };

    void put(char16_t c) {
        if (_pendingBlank) {
            *_p++ = u' ';
            _pendingBlank = false;
        }
        *_p++ = QChar(c);
    }

    QString _out;
    QChar *_p;
    QChar *_begin;
    Sign _sign = Sign::none;
    bool _pendingBlank = false;
};

// Callers handle ASCII themselves, so only 2- to 4-byte forms occur. For example, U+00E9 gives C3
// A9.
char *putUtf8(char *p, char32_t cp) {
    if (cp < 0x800) {
        *p++ = char(0xC0 | (cp >> 6));
        *p++ = char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *p++ = char(0xE0 | (cp >> 12));
        *p++ = char(0x80 | ((cp >> 6) & 0x3F));
        *p++ = char(0x80 | (cp & 0x3F));
    } else {
        *p++ = char(0xF0 | (cp >> 18));
        *p++ = char(0x80 | ((cp >> 12) & 0x3F));
        *p++ = char(0x80 | ((cp >> 6) & 0x3F));
        *p++ = char(0x80 | (cp & 0x3F));
    }
    return p;
}

// Appends the fold of `base` as UTF-8; returns the output size reached at
// index `mark` of the base form.
qsizetype foldInto(QByteArray &out, QStringView base, bool spelled, qsizetype mark = -1) {
    // `marked` is an offset from the start of `out`, including bytes already there. For example,
    // base "für x" with mark 3 gives 4 in the spelled fold: f, u, e, r. A mark of -1 or past the
    // end yields the output end.
    const qsizetype n = base.size();
    const qsizetype start = out.size();
    // At most three bytes per UTF-16 unit (a surrogate pair gives four for two).
    out.resize(start + 3 * n);
    char *const begin = out.data();
    char *p = begin + start;
    qsizetype marked = -1;
    // The base form's QChars are read as raw UTF-16 units.
    const char16_t *in = reinterpret_cast<const char16_t *>(base.data());
    for (qsizetype i = 0; i < n; ++i) {
        if (i == mark)
            marked = p - begin;
        const char16_t c = in[i];
        if (c < 0x80) {
            *p++ = char(c);
            continue;
        }
        // Only lower-case umlauts are listed because the base form is already lower case; "ß"
        // becomes "ss" in both folds.
        switch (c) {
        case u'ä': *p++ = 'a'; if (spelled) *p++ = 'e'; continue;
        case u'ö': *p++ = 'o'; if (spelled) *p++ = 'e'; continue;
        case u'ü': *p++ = 'u'; if (spelled) *p++ = 'e'; continue;
        case u'ß': *p++ = 's'; *p++ = 's'; continue;
        default: break;
        }
        // A valid pair yields four bytes. A lone surrogate becomes U+FFFD, so the output stays
        // valid UTF-8.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            p = putUtf8(p, QChar::surrogateToUcs4(c, in[i + 1]));
            ++i;
        } else if (QChar::isSurrogate(c)) {
            p = putUtf8(p, 0xFFFD);
        } else {
            p = putUtf8(p, c);
        }
    }
    if (marked < 0)
        marked = p - begin;
    out.truncate(p - begin);
    return marked;
}

// The extra eighth is slack for umlaut expansion; foldInto resizes as it needs anyway.
QByteArray foldUtf8(QStringView base, bool spelled) {
    QByteArray out;
    out.reserve(base.size() + base.size() / 8);
    foldInto(out, base, spelled);
    return out;
}

// Uses the same umlaut mapping as foldInto, but keeps UTF-16; other characters, surrogates
// included, pass through unchanged.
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

// Substring search that tests 16 positions at once by the needle's first and
// last byte and compares only where both agree; glibc's memmem is several
// times slower on the short needles of search queries.
qsizetype indexOfBytes(QByteArrayView hay, QByteArrayView needle, qsizetype from) {
    const qsizetype k = needle.size();
    // An empty needle is found at `from` itself whenever `from` is within the text.
    if (k == 0)
        return from <= hay.size() ? from : -1;
    if (from + k > hay.size())
        return -1;
    const char *h = hay.data();
    const char *nd = needle.data();
    const qsizetype last = hay.size() - k; // last possible start
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi8(nd[0]);
    const __m128i final = _mm_set1_epi8(nd[k - 1]);
    // The 16 candidate starts i..i+15 are all at most `last`, so the second load, ending at
    // i+k+14, stays inside the text.
    for (; i + 16 <= last + 1; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + k - 1));
        // Bit j is set where byte i+j equals the needle's first byte and byte i+j+k-1 its last;
        // only those starts pay for a memcmp of the middle.
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, final))));
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            // Needles of one or two bytes are already fully checked by the first and last byte
            // tests.
            if (k <= 2 || std::memcmp(h + i + bit + 1, nd + 1, size_t(k - 2)) == 0)
                return i + bit;
            mask &= mask - 1;
        }
    }
#endif
    // Finishes the starts the vector loop left over, or runs the whole search when SSE2 is absent.
    for (; i <= last; ++i) {
        if (h[i] == nd[0] && std::memcmp(h + i, nd, size_t(k)) == 0)
            return i;
    }
    return -1;
}

// Whether `a` or `b` occurs in `hay` (a paragraph fold only where no ASCII
// digit follows): the two folds of a token in one pass over the text, which
// costs about what one search costs, since reading the text is the cost.
bool findEither(QByteArrayView hay, QByteArrayView a, QByteArrayView b, bool paragraph) {
    const qsizetype ka = a.size();
    const qsizetype kb = b.size();
    // The vector path indexes the first and last byte of each fold, so an empty fold falls back to
    // separate searches.
    if (ka == 0 || kb == 0)
        return SearchToken::find(hay, a, paragraph) || SearchToken::find(hay, b, paragraph);
    const qsizetype n = hay.size();
    const char *h = hay.data();
    // Callers ensure `needle` fits at `p`. For a paragraph fold, a following digit means "§1" is
    // sitting inside "§12".
    const auto at = [&](qsizetype p, QByteArrayView needle) {
        const qsizetype after = p + needle.size();
        return std::memcmp(h + p, needle.data(), size_t(needle.size())) == 0
               && (!paragraph || after >= n || !isAsciiDigit(h[after]));
    };
    qsizetype i = 0;
#ifdef __SSE2__
    const qsizetype longest = std::max(ka, kb);
    const __m128i a0 = _mm_set1_epi8(a[0]);
    const __m128i aLast = _mm_set1_epi8(a[ka - 1]);
    const __m128i b0 = _mm_set1_epi8(b[0]);
    const __m128i bLast = _mm_set1_epi8(b[kb - 1]);
    // Every load of 16 bytes stays inside the text.
    for (; i + 15 + longest - 1 < n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i));
        const __m128i ya = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + ka - 1));
        const __m128i yb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + kb - 1));
        const unsigned ma = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, a0), _mm_cmpeq_epi8(ya, aLast))));
        const unsigned mb = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, b0), _mm_cmpeq_epi8(yb, bLast))));
        for (unsigned m = ma | mb; m != 0; m &= m - 1) {
            const int bit = __builtin_ctz(m);
            // Each fold is tested only where its own mask bit is set, even though the candidates
            // are merged.
            if (((ma >> bit) & 1) && at(i + bit, a))
                return true;
            if (((mb >> bit) & 1) && at(i + bit, b))
                return true;
        }
    }
#endif
    // Each fold gets its own bounds check, because the shorter fold can still fit where the longer
    // one no longer does.
    for (; i < n; ++i) {
        if (i + ka <= n && h[i] == a[0] && at(i, a))
            return true;
        if (i + kb <= n && h[i] == b[0] && at(i, b))
            return true;
    }
    return false;
}

// A token is a paragraph token when its fold starts with "§" and a digit, as in "§5".
bool isParagraphFold(QByteArrayView fold) {
    // "§" is C2 A7 in UTF-8.
    return fold.size() >= 3 && quint8(fold[0]) == 0xC2 && quint8(fold[1]) == 0xA7 && isAsciiDigit(fold[2]);
}

} // namespace

namespace {

// A compile-time table of the ASCII punctuation for isPunctuation, so ASCII text needs no switch.
struct AsciiClasses {
    bool punctuation[128] = {};
    constexpr AsciiClasses() {
        for (char c : {'.', ',', ';', ':', '!', '?', '(', ')', '[', ']', '{', '}', '"', '-', '/'})
            punctuation[int(c)] = true;
    }
};
constexpr AsciiClasses asciiClasses;

} // namespace

// Tab through carriage return and the space are covered first. Most other text falls out at the `<
// 0x85` test before the list of Unicode spaces.
bool SearchText::isWhiteSpace(char16_t c) {
    if (c <= 0x20)
        return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    if (c < 0x85)
        return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029
           || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Beyond ASCII, German and English quotation marks, guillemets, and the en and em dash also split
// words.
bool SearchText::isPunctuation(char16_t c) {
    if (c < 0x80)
        return asciiClasses.punctuation[c];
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

// Because the whole text is lower-cased first, paragraph words match in any case. For example,
// "Siehe Paragraph 5, Abs. 2" becomes "siehe §5 abs 2".
QString SearchText::baseForm(QStringView text) {
    const QString lower = text.toString().toLower();
    // The capacity is sized by `lower`, not `text`, because lower-casing can change the length.
    BaseWriter writer(lower.size());
    const qsizetype n = lower.size();
    for (qsizetype i = 0; i < n;) {
        if (const qsizetype len = paragraphWordAt(lower, i)) {
            i += len;
            // Skipping the blanks after the word glues the sign to its number: "paragraph 5" gives
            // "§5".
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
    // The blanks around the separator keep the last word of one fold from running into the first
    // word of the other.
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
            // Stray separator characters inside a field become blanks, so only the joiners mark
            // field boundaries and the head can be found by counting them.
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
    // headPlainEnd is measured from the buffer start like headSpelledEnd, which is why headPlain
    // slices from headPlainBegin.
    result.headSpelledEnd = foldInto(result.text, base, true, headEnd);
    result.text.append(" \x02 ");
    result.headPlainBegin = result.text.size();
    result.headPlainEnd = foldInto(result.text, base, false, headEnd);
    // One filter covers both folds, so either fold of a token can pass it.
    result.filter = BigramFilter::of(result.text);
    return result;
}

QList<SearchToken> SearchText::tokenize(QStringView query) {
    const QString base = baseForm(query);
    QList<SearchToken> tokens;
    // Splitting at blanks keeps "§5" as one token, since the base form already glued the sign to
    // its number. An empty query yields no tokens.
    for (QStringView piece : QStringView(base).split(u' ', Qt::SkipEmptyParts)) {
        SearchToken token;
        token.first = foldUtf8(piece, true);
        token.second = foldUtf8(piece, false);
        token.paragraph = isParagraphFold(token.first);
        token.firstFilter = BigramFilter::of(token.first);
        token.secondFilter = BigramFilter::of(token.second);
        tokens.append(std::move(token));
    }
    return tokens;
}

bool SearchToken::find(QByteArrayView normalForm, QByteArrayView fold, bool paragraph) {
    qsizetype pos = indexOfBytes(normalForm, fold, 0);
    if (!paragraph)
        return pos >= 0;
    // Walks through the occurrences and skips those followed by a digit. For example, "§1" in "§12
    // und §1" skips the first hit and accepts the one at the end.
    while (pos >= 0) {
        const qsizetype after = pos + fold.size();
        if (after >= normalForm.size() || !isAsciiDigit(normalForm[after]))
            return true;
        pos = indexOfBytes(normalForm, fold, pos + 1);
    }
    return false;
}

bool SearchToken::matches(QByteArrayView normalForm) const {
    // Without umlauts both folds are equal, and one search suffices.
    if (second == first)
        return find(normalForm, first, paragraph);
    return findEither(normalForm, first, second, paragraph);
}

bool SearchToken::matches(const NormalizedFields &fields) const {
    const bool distinct = second != first;
    // If the filter shows that neither fold's byte pairs are all present, the byte search is
    // skipped. The second filter is tested only when it differs from the first.
    if (!fields.filter.mayContain(firstFilter) && !(distinct && fields.filter.mayContain(secondFilter)))
        return false;
    return matches(QByteArrayView(fields.text));
}

BigramFilter BigramFilter::of(QByteArrayView text) {
    BigramFilter f;
    const auto *s = reinterpret_cast<const quint8 *>(text.data());
    // Each adjacent byte pair is hashed to one of 2048 bits. bit >> 6 picks one of 32 words, which
    // `_used` records so mayContain visits only those. A text under two bytes leaves the filter
    // empty, and an empty filter passes every test.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const std::uint32_t pair = (std::uint32_t(s[i]) << 8) | s[i + 1];
        const std::uint32_t bit = (pair * 0x9E3779B1u) >> 21; // 11 bits
        f._bits[bit >> 6] |= std::uint64_t{1} << (bit & 63);
        f._used |= std::uint32_t{1} << (bit >> 6);
    }
    return f;
}

// Reads three bytes, so callers keep k + 2 below the size. The top 12 bits of the hash pick one of
// the 4096 buckets.
std::size_t SearchIndex::bucketOf(const char *triple) {
    const auto *s = reinterpret_cast<const quint8 *>(triple);
    const std::uint32_t key = (std::uint32_t(s[0]) << 16) | (std::uint32_t(s[1]) << 8) | s[2];
    return ((key + 1) * 0x9E3779B1u) >> (32 - bucketBits);
}

SearchIndex SearchIndex::build(qsizetype count, const std::function<NormalizedFields(qsizetype)> &make) {
    SearchIndex index;
    const auto n = std::size_t(std::max<qsizetype>(count, 0));
    index._entries.resize(n);
    const std::size_t w = index.words();
    index._buckets.assign(bucketCount * w, 0);

    // Normalising a big catalog takes a while, so it runs on a few threads;
    // each fills its own block with its slice in order, so the texts of
    // neighbouring entries stay neighbours in memory. Slices are whole
    // bitmap words, so no two threads write the same word.
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    // One worker per 2000 entries, at least one, at most the hardware threads and at most 8. For
    // example, 10000 entries on 4 cores give 4 workers.
    const std::size_t workers = std::clamp<std::size_t>(n / 2000, 1, std::min(hardware, 8u));
    index._blocks.resize(workers);
    const auto fill = [&index, &make, n, w, workers](std::size_t worker) {
        QByteArray &block = index._blocks[worker];
        // Slice limits are whole bitmap words times 64. For example, with n = 10000 (w = 157) and
        // 4 workers, worker 1 takes entries 2496 to 4992.
        const std::size_t begin = std::min(n, w * worker / workers * 64);
        const std::size_t end = std::min(n, w * (worker + 1) / workers * 64);
        std::vector<qsizetype> offsets;
        offsets.reserve(end - begin);
        // A per-entry scratch bitmap records which buckets occur, so each bucket bit is set once,
        // in bucket order.
        std::vector<std::uint64_t> seen(bucketCount / 64);
        for (std::size_t i = begin; i < end; ++i) {
            const NormalizedFields f = make(qsizetype(i));
            // Offsets are kept rather than pointers because appending may move the block.
            offsets.push_back(block.size());
            block.append(f.text);
            Entry &e = index._entries[i];
            e.size = std::uint32_t(f.text.size());
            e.headSpelledEnd = std::uint32_t(f.headSpelledEnd);
            e.headPlainBegin = std::uint32_t(f.headPlainBegin);
            e.headPlainEnd = std::uint32_t(f.headPlainEnd);

            std::fill(seen.begin(), seen.end(), 0);
            const char *t = f.text.constData();
            for (qsizetype k = 0; k + 2 < f.text.size(); ++k) {
                const std::size_t b = bucketOf(t + k);
                seen[b >> 6] |= std::uint64_t{1} << (b & 63);
            }
            const std::uint64_t bit = std::uint64_t{1} << (i & 63);
            for (std::size_t word = 0; word < seen.size(); ++word) {
                for (std::uint64_t bits = seen[word]; bits != 0; bits &= bits - 1) {
                    const std::size_t b = word * 64 + std::size_t(__builtin_ctzll(bits));
                    // Entry i sets bit i % 64 of word i / 64 in each bucket's bitmap, and that
                    // word lies inside this worker's slice.
                    index._buckets[b * w + (i >> 6)] |= bit;
                }
            }
        }
        // The block no longer grows: only now do its addresses hold still.
        block.squeeze();
        for (std::size_t i = begin; i < end; ++i)
            index._entries[i].text = block.constData() + offsets[i - begin];
    };
    // The calling thread does slice 0 itself. All threads are joined before return, so the index
    // is complete when returned.
    if (workers == 1) {
        fill(0);
    } else {
        std::vector<std::thread> threads;
        for (std::size_t worker = 1; worker < workers; ++worker)
            threads.emplace_back(fill, worker);
        fill(0);
        for (std::thread &t : threads)
            t.join();
    }
    return index;
}

SearchIndex::Bitmap SearchIndex::mayContain(QByteArrayView needle) const {
    const std::size_t w = words();
    // Starts from all texts. Bits past the last text in the final word are cleared, so 100 texts
    // keep 36 bits there.
    Bitmap bits(w, ~std::uint64_t{0});
    if (w > 0 && (_entries.size() & 63) != 0)
        bits[w - 1] = (std::uint64_t{1} << (_entries.size() & 63)) - 1;
    // Each triple of the needle ANDs in its bucket's bitmap. Bucket collisions only leave extra
    // candidates, never drop a real one.
    for (qsizetype k = 0; k + 2 < needle.size(); ++k) {
        const std::uint64_t *bucket = _buckets.data() + bucketOf(needle.data() + k) * w;
        for (std::size_t word = 0; word < w; ++word)
            bits[word] &= bucket[word];
    }
    return bits;
}

std::size_t SearchIndex::byteSize() const {
    // Counts capacities, not sizes: the three vectors plus every block's buffer.
    std::size_t bytes = _entries.capacity() * sizeof(Entry) + _buckets.capacity() * sizeof(std::uint64_t)
                        + _blocks.capacity() * sizeof(QByteArray);
    for (const QByteArray &b : _blocks)
        bytes += std::size_t(b.capacity());
    return bytes;
}

bool SearchToken::matchesEither(QByteArrayView a, QByteArrayView b) const {
    const bool distinct = second != first;
    // Each piece is searched on its own, so a match never spans the two pieces and each piece's
    // end counts as a text end for the digit rule.
    return find(a, first, paragraph) || find(b, first, paragraph)
           || (distinct && (find(a, second, paragraph) || find(b, second, paragraph)));
}

} // namespace lumora
