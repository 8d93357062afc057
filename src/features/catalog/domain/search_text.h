#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace lumora {

/// The set of byte pairs that occur in a text, folded into 2048 bits. A text
/// can only contain a needle whose pairs are all in its set, so most
/// questions are ruled out without a substring search; the test never rules
/// out a real occurrence.
class BigramFilter {
public:
    static BigramFilter of(QByteArrayView text);
    /// False only when `needle`'s text cannot occur in this filter's text.
    bool mayContain(const BigramFilter &needle) const {
        for (std::uint32_t used = needle._used; used != 0; used &= used - 1) {
            const int i = __builtin_ctz(used);
            if ((_bits[std::size_t(i)] & needle._bits[std::size_t(i)]) != needle._bits[std::size_t(i)])
                return false;
        }
        return true;
    }

    friend bool operator==(const BigramFilter &, const BigramFilter &) = default;

private:
    std::array<std::uint64_t, 32> _bits{};
    std::uint32_t _used = 0; ///< which words of `_bits` are not zero
};

struct NormalizedFields;

/// One word of a search query in both umlaut folds. The folds are UTF-8, like
/// the stored normal forms, so that matching is a plain byte search.
struct SearchToken {
    QByteArray first;       ///< spelled fold ("ü" → "ue")
    QByteArray second;      ///< plain fold ("ü" → "u")
    bool paragraph = false; ///< "§" directly followed by a digit: must not match a longer number
    BigramFilter firstFilter;
    BigramFilter secondFilter;

    /// Whether the token occurs in a normal form, in either of its folds.
    bool matches(QByteArrayView normalForm) const;
    /// The same for a question's stored normal form, ruling most texts out by their filter.
    bool matches(const NormalizedFields &fields) const;
    /// Whether the token occurs in either of two pieces of a normal form; each
    /// piece's end counts as the end of the text.
    bool matchesEither(QByteArrayView a, QByteArrayView b) const;
    /// Whether `fold` occurs in `normalForm`; a paragraph fold only where no
    /// ASCII digit follows it.
    static bool find(QByteArrayView normalForm, QByteArrayView fold, bool paragraph);

    friend bool operator==(const SearchToken &, const SearchToken &) = default;
};

/// A question's normal form together with where the leading fields (id and
/// prompt) end in each of its two folds, so the ranking can test them
/// without normalising them again per hit.
struct NormalizedFields {
    QByteArray text;
    BigramFilter filter;
    qsizetype headSpelledEnd = 0;
    qsizetype headPlainBegin = 0;
    qsizetype headPlainEnd = 0;

    QByteArrayView headSpelled() const { return QByteArrayView(text).first(headSpelledEnd); }
    QByteArrayView headPlain() const {
        return QByteArrayView(text).sliced(headPlainBegin, headPlainEnd - headPlainBegin);
    }
};

/// The normal forms of many texts (a catalog's questions), laid out for a
/// scan of all of them per keystroke: the texts back to back in a few large
/// blocks instead of one allocation each, and for every bucket of byte
/// triples one bit per text telling whether the text holds a triple of that
/// bucket. A needle can only occur in a text that has all of its triples, so
/// a few bitmap ANDs rule out nearly every text before any byte search; the
/// test never rules out a real occurrence. Immutable once built; any thread
/// may read it.
class SearchIndex {
public:
    /// One bit per text, text i at bit i % 64 of word i / 64.
    using Bitmap = std::vector<std::uint64_t>;

    SearchIndex() = default;
    /// The normal forms of `count` texts, `make(i)` giving the i-th; a large
    /// count is made on a few threads, each on its own slice.
    static SearchIndex build(qsizetype count, const std::function<NormalizedFields(qsizetype)> &make);

    qsizetype size() const { return qsizetype(_entries.size()); }
    QByteArrayView text(qsizetype i) const {
        const Entry &e = _entries[std::size_t(i)];
        return QByteArrayView(e.text, e.size);
    }
    QByteArrayView headSpelled(qsizetype i) const {
        const Entry &e = _entries[std::size_t(i)];
        return QByteArrayView(e.text, e.headSpelledEnd);
    }
    QByteArrayView headPlain(qsizetype i) const {
        const Entry &e = _entries[std::size_t(i)];
        return QByteArrayView(e.text + e.headPlainBegin, e.headPlainEnd - e.headPlainBegin);
    }

    /// The texts that may contain `needle`; all of them for a needle shorter
    /// than a triple.
    Bitmap mayContain(QByteArrayView needle) const;
    static bool has(const Bitmap &bits, qsizetype i) {
        return (bits[std::size_t(i) >> 6] >> (std::size_t(i) & 63)) & 1;
    }

    /// The heap bytes the index holds.
    std::size_t byteSize() const;

private:
    static constexpr int bucketBits = 12;
    static constexpr std::size_t bucketCount = std::size_t{1} << bucketBits;
    static std::size_t bucketOf(const char *triple);

    // Offsets are 32 bits: one question's normal form is far below 4 GiB.
    struct Entry {
        const char *text = nullptr;
        std::uint32_t size = 0;
        std::uint32_t headSpelledEnd = 0;
        std::uint32_t headPlainBegin = 0;
        std::uint32_t headPlainEnd = 0;
    };

    std::size_t words() const { return (_entries.size() + 63) / 64; }

    std::vector<QByteArray> _blocks;
    std::vector<Entry> _entries;
    std::vector<std::uint64_t> _buckets; ///< bucket b's bitmap at words b * words() ..
};

/// A normal form made on first use: whichever thread asks first computes it,
/// a thread that loses the race drops its own copy and every reader gets the
/// same finished value. A copy takes the form along when it is made already.
class LazyNormalizedFields {
public:
    LazyNormalizedFields() = default;
    LazyNormalizedFields(const LazyNormalizedFields &other) : _fields(cloneOf(other)) {}
    LazyNormalizedFields(LazyNormalizedFields &&other) noexcept
        : _fields(other._fields.exchange(nullptr, std::memory_order_acq_rel)) {}
    LazyNormalizedFields &operator=(const LazyNormalizedFields &other) {
        if (this != &other)
            delete _fields.exchange(cloneOf(other), std::memory_order_acq_rel);
        return *this;
    }
    LazyNormalizedFields &operator=(LazyNormalizedFields &&other) noexcept {
        if (this != &other)
            delete _fields.exchange(other._fields.exchange(nullptr, std::memory_order_acq_rel),
                                    std::memory_order_acq_rel);
        return *this;
    }
    ~LazyNormalizedFields() { delete _fields.load(std::memory_order_acquire); }

    /// Whether the form has been made.
    bool isReady() const { return _fields.load(std::memory_order_acquire) != nullptr; }
    /// The form, made by `make` unless it is there already.
    template <typename Make>
    const NormalizedFields &get(Make make) const {
        if (const NormalizedFields *ready = _fields.load(std::memory_order_acquire))
            return *ready;
        auto *made = new NormalizedFields(make());
        NormalizedFields *expected = nullptr;
        if (_fields.compare_exchange_strong(expected, made, std::memory_order_acq_rel, std::memory_order_acquire))
            return *made;
        delete made;
        return *expected;
    }

private:
    static NormalizedFields *cloneOf(const LazyNormalizedFields &other) {
        const NormalizedFields *ready = other._fields.load(std::memory_order_acquire);
        return ready ? new NormalizedFields(*ready) : nullptr;
    }

    mutable std::atomic<NormalizedFields *> _fields{nullptr};
};

/// The one normal form in which both question texts and queries are compared:
/// lower case, paragraph words and signs collapsed into a "§" glued to its
/// number, punctuation and white space reduced to single blanks, and both
/// umlaut spellings stored side by side.
class SearchText {
public:
    static constexpr char16_t fieldSeparator = 0x0001;
    static constexpr char16_t foldSeparator = 0x0002;

    /// Lower case, paragraph collapse, punctuation and white space (no folding).
    static QString baseForm(QStringView text);
    /// Spelled fold, " \u0002 ", plain fold of the base form.
    static QString normalize(QStringView text);
    /// The same as `normalize`, encoded as UTF-8.
    static QByteArray normalizeUtf8(QStringView text);
    /// Normal form of the fields joined by " \u0001 "; the first `headCount`
    /// fields make the head. Separator characters inside a field count as blanks.
    static NormalizedFields normalizeFields(const QList<QStringView> &fields, qsizetype headCount);
    /// The tokens of a query in query order; none for an empty query.
    static QList<SearchToken> tokenize(QStringView query);

    /// White space as the normalisation understands it (Unicode White_Space).
    static bool isWhiteSpace(char16_t c);
    /// The 24 characters that split words.
    static bool isPunctuation(char16_t c);
};

} // namespace lumora
