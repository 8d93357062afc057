#include "features/catalog/domain/catalog_reader.h"

#include "features/catalog/domain/catalog_check.h"
#include "features/catalog/domain/utf8_check.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace lumora {

using namespace Qt::Literals::StringLiterals;
using nlohmann::json;

namespace {

// Where in the document a value stands; the text is only built for an error.
struct Path {
    const Path *parent = nullptr;
    const char *key = nullptr;
    qsizetype index = -1;

    Path child(const char *k) const { return Path{this, k, -1}; }
    Path at(qsizetype i) const { return Path{this, nullptr, i}; }

    QString text() const {
        QString out;
        build(out);
        return out.isEmpty() ? u"(Wurzel)"_s : out;
    }

private:
    void build(QString &out) const {
        if (parent)
            parent->build(out);
        if (key) {
            if (!out.isEmpty())
                out += u'.';
            out += QString::fromLatin1(key);
        } else if (index >= 0) {
            out += u'[' + QString::number(index) + u']';
        }
    }
};

struct ReadError {
    CatalogError error;
};

enum class Kind { text, integer, boolean, list, object };

QString kindName(Kind kind) {
    switch (kind) {
    case Kind::text: return u"Text"_s;
    case Kind::integer: return u"Ganzzahl"_s;
    case Kind::boolean: return u"Ja/Nein-Wert"_s;
    case Kind::list: return u"Liste"_s;
    case Kind::object: return u"Objekt"_s;
    }
    return {};
}

QString foundName(const json *value) {
    if (!value)
        return u"nichts (Schlüssel fehlt)"_s;
    switch (value->type()) {
    case json::value_t::null: return u"null"_s;
    case json::value_t::string: return u"Text"_s;
    case json::value_t::boolean: return u"Ja/Nein-Wert"_s;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return u"Ganzzahl außerhalb des Wertebereichs"_s;
    case json::value_t::number_float: return u"Kommazahl"_s;
    case json::value_t::array: return u"Liste"_s;
    case json::value_t::object: return u"Objekt"_s;
    default: return u"ungültiger Wert"_s;
    }
}

[[noreturn]] void typeError(const Path &path, Kind expected, const json *found) {
    throw ReadError{CatalogError{CatalogError::Kind::type, u"Falscher Typ bei %1: erwartet %2, gefunden %3"_s.arg(
                                                             path.text(), kindName(expected), foundName(found))}};
}

bool hasKind(const json &v, Kind kind) {
    switch (kind) {
    case Kind::text: return v.is_string();
    case Kind::integer:
        if (v.is_number_unsigned())
            return v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max());
        if (v.is_number_integer()) {
            const auto i = v.get<std::int64_t>();
            return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
        }
        return false;
    case Kind::boolean: return v.is_boolean();
    case Kind::list: return v.is_array();
    case Kind::object: return v.is_object();
    }
    return false;
}

// An object under reading; `obj` is known to be a JSON object.
// Many texts recur in question after question (area, section and topic ids,
// the topic, file names, answer ids, dates, a case study's story): while a
// catalog is read each of them is decoded once and then shared.
class TextPool {
public:
    QString text(const std::string &s) {
        const auto [it, added] = _texts.try_emplace(s);
        if (added)
            it->second = QString::fromUtf8(s.data(), qsizetype(s.size()));
        return it->second;
    }

private:
    // Own keys: a question's document may be gone before the pool is.
    std::unordered_map<std::string, QString> _texts;
};

thread_local TextPool *sharedTexts = nullptr;

// Shares texts through `pool` on this thread while it lives.
class SharingTexts {
public:
    explicit SharingTexts(TextPool &pool) : _previous(sharedTexts) { sharedTexts = &pool; }
    ~SharingTexts() { sharedTexts = _previous; }
    SharingTexts(const SharingTexts &) = delete;
    SharingTexts &operator=(const SharingTexts &) = delete;

private:
    TextPool *_previous;
};

class Obj {
public:
    Obj(const json &obj, const Path &path) : _obj(obj), _path(path) {}

    const Path &path() const { return _path; }

    // The value under `key`, checked to have `kind`; null when it is optional
    // and missing or null.
    const json *get(const char *key, Kind kind, bool required) const {
        const auto it = _obj.find(key);
        const json *v = it == _obj.end() ? nullptr : &*it;
        if (!v || v->is_null()) {
            if (required)
                typeError(_path.child(key), kind, v);
            return nullptr;
        }
        if (!hasKind(*v, kind))
            typeError(_path.child(key), kind, v);
        return v;
    }

    const json *raw(const char *key) const {
        const auto it = _obj.find(key);
        return it == _obj.end() ? nullptr : &*it;
    }

    QString text(const char *key) const { return toText(*get(key, Kind::text, true)); }
    std::optional<QString> optText(const char *key) const {
        const json *v = get(key, Kind::text, false);
        return v ? std::optional<QString>(toText(*v)) : std::nullopt;
    }
    /// A text that many questions repeat, kept once.
    QString sharedText(const char *key) const { return toSharedText(*get(key, Kind::text, true)); }
    std::optional<QString> optSharedText(const char *key) const {
        const json *v = get(key, Kind::text, false);
        return v ? std::optional<QString>(toSharedText(*v)) : std::nullopt;
    }
    int integer(const char *key) const { return toInt(*get(key, Kind::integer, true)); }
    void optInteger(const char *key) const { get(key, Kind::integer, false); }
    bool optBool(const char *key) const {
        const json *v = get(key, Kind::boolean, false);
        return v && v->get<bool>();
    }

    static QString toText(const json &v) {
        const auto &s = v.get_ref<const std::string &>();
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
    static QString toSharedText(const json &v) {
        return sharedTexts ? sharedTexts->text(v.get_ref<const std::string &>()) : toText(v);
    }
    static int toInt(const json &v) {
        return v.is_number_unsigned() ? int(v.get<std::uint64_t>()) : int(v.get<std::int64_t>());
    }

    // Calls `f(element, path)` for each element of a required or optional list.
    template <typename F>
    bool eachOf(const char *key, bool required, F &&f) const {
        const json *list = get(key, Kind::list, required);
        if (!list)
            return false;
        const Path listPath = _path.child(key);
        qsizetype i = 0;
        for (const json &element : *list) {
            f(element, listPath.at(i));
            ++i;
        }
        return true;
    }

    template <typename F>
    bool eachObject(const char *key, bool required, F &&f) const {
        return eachOf(key, required, [&](const json &element, const Path &p) {
            if (!element.is_object())
                typeError(p, Kind::object, &element);
            f(Obj(element, p));
        });
    }

    QStringList texts(const char *key, bool required, bool *present = nullptr) const {
        QStringList out;
        const bool found = eachOf(key, required, [&](const json &element, const Path &p) {
            if (!element.is_string())
                typeError(p, Kind::text, &element);
            out.append(toSharedText(element));
        });
        if (present)
            *present = found;
        return out;
    }

    std::optional<QStringList> optTexts(const char *key) const {
        bool present = false;
        QStringList list = texts(key, false, &present);
        return present ? std::optional<QStringList>(std::move(list)) : std::nullopt;
    }

    Obj object(const char *key) const { return Obj(*get(key, Kind::object, true), _path.child(key)); }
    std::optional<Obj> optObject(const char *key) const {
        const json *v = get(key, Kind::object, false);
        return v ? std::optional<Obj>(Obj(*v, _path.child(key))) : std::nullopt;
    }

private:
    const json &_obj;
    Path _path;
};

Question readQuestion(const Obj &o) {
    Question q;
    if (const auto cs = o.optObject("caseStudy")) {
        CaseStudyRef ref;
        ref.id = cs->sharedText("id");
        ref.title = cs->sharedText("title");
        ref.text = cs->sharedText("text");
        ref.part = cs->integer("part");
        ref.total = cs->integer("total");
        q.caseStudy = std::move(ref);
    }
    const Obj source = o.object("source");
    q.sourceFile = source.sharedText("file");
    q.sourcePointer = source.text("pointer");
    q.id = o.text("id");
    q.areaId = o.sharedText("areaId");
    q.sectionId = o.optSharedText("sectionId");
    q.topicId = o.sharedText("topicId");
    q.topic = o.sharedText("topic");
    q.examDate = o.optSharedText("examDate");
    if (const auto difficulty = o.optText("difficulty"))
        q.difficulty = parseDifficulty(*difficulty);
    const QString typeName = o.text("type");
    const auto type = parseQuestionType(typeName);
    if (!type) {
        throw ReadError{CatalogError{CatalogError::Kind::state, u"Kein Fragetyp passt zu „%1“ bei %2"_s.arg(
                                                                    typeName, o.path().child("type").text())}};
    }
    q.type = *type;
    q.prompt = o.text("prompt");
    o.eachObject("answers", true, [&](const Obj &a) { q.answers.append(Answer{a.sharedText("id"), a.text("text")}); });
    q.correctAnswerIds = o.optTexts("correctAnswerIds");
    q.correctOrder = o.optTexts("correctOrder");
    q.acceptedTextAnswers = o.optTexts("acceptedTextAnswers");
    q.inputPrefix = o.optSharedText("inputPrefix");
    q.inputSuffix = o.optSharedText("inputSuffix");
    q.shuffle = o.optBool("shuffle");
    q.explanation = o.optText("explanation");
    q.citation = o.optSharedText("citation");
    q.sourceUrl = o.optSharedText("sourceUrl");
    q.verifiedOn = o.optSharedText("verifiedOn");
    q.verifiedReliable = o.optBool("verifiedReliable");
    q.lastModifiedOn = o.optSharedText("lastModifiedOn");
    const json *status = o.raw("status");
    q.playable = status && status->is_string() && status->get_ref<const std::string &>() == "playable";
    q.readOnlyReason = o.optSharedText("readOnlyReason");
    q.reviewNotes = o.texts("reviewNotes", false);
    q.solutionHash = o.text("solutionHash");
    q.revision = o.text("revision");
    return q;
}

Area readArea(const Obj &o) {
    Area area;
    area.id = o.text("id");
    area.label = o.text("label");
    o.eachObject("sections", true, [&](const Obj &s) {
        Section section;
        section.id = s.optText("id");
        section.areaId = area.id;
        section.label = s.text("label");
        s.eachObject("topics", true, [&](const Obj &t) {
            Topic topic;
            topic.id = t.text("id");
            topic.label = t.text("label");
            topic.questionCount = t.integer("questionCount");
            topic.playableCount = t.integer("playableCount");
            section.topics.append(std::move(topic));
        });
        area.sections.append(std::move(section));
    });
    return area;
}

// A short excerpt of a value for an error text. The value may be nested
// arbitrarily deep or be huge, so the walk stops at a few levels and a few
// dozen characters instead of printing it all.
constexpr qsizetype kExcerptLimit = 60;
constexpr int kExcerptDepth = 3;

void appendExcerpt(QString &out, const json &value, int depth) {
    if (out.size() > kExcerptLimit)
        return;
    switch (value.type()) {
    case json::value_t::array:
    case json::value_t::object: {
        const bool isArray = value.is_array();
        out += isArray ? u'[' : u'{';
        if (depth >= kExcerptDepth) {
            if (!value.empty())
                out += u'…';
        } else {
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (out.size() > kExcerptLimit)
                    break;
                if (!first)
                    out += u',';
                first = false;
                if (!isArray)
                    out += u'"' + QString::fromStdString(it.key()).left(kExcerptLimit) + u"\":"_s;
                appendExcerpt(out, *it, depth + 1);
            }
        }
        out += isArray ? u']' : u'}';
        return;
    }
    case json::value_t::string:
        out += u'"' + Obj::toText(value).left(kExcerptLimit) + u'"';
        return;
    default:
        out += QString::fromStdString(value.dump());
        return;
    }
}

QString formatValueText(const json *format) {
    if (!format || format->is_null())
        return u"null"_s;
    QString out;
    if (format->is_string())
        out = Obj::toText(*format);
    else
        appendExcerpt(out, *format, 0);
    if (out.size() > kExcerptLimit)
        out = out.left(kExcerptLimit) + u'…';
    return out;
}

bool isFormatOne(const json *format) {
    if (!format)
        return false;
    if (format->is_number_integer() || format->is_number_unsigned())
        return format->get<std::int64_t>() == 1;
    return format->is_number_float() && format->get<double>() == 1.0;
}

} // namespace

namespace {

// Reads everything but the questions, which `readQuestions(root, list)`
// fills in reading order; nothing when it gives up.
template <typename ReadQuestions>
std::optional<std::variant<CatalogContent, CatalogError>> readContent(const json &root, ReadQuestions &&readQuestions) {
    if (!root.is_object()) {
        return CatalogError{CatalogError::Kind::type,
                            u"Falscher Typ bei (Wurzel): erwartet Objekt, gefunden %1"_s.arg(foundName(&root))};
    }
    const Path rootPath;
    const Obj r(root, rootPath);
    const json *format = r.raw("format");
    if (!isFormatOne(format)) {
        return CatalogError{CatalogError::Kind::format,
                            u"Nicht unterstütztes Katalogformat: "_s + formatValueText(format)};
    }
    TextPool pool;
    const SharingTexts sharing(pool);
    try {
        CatalogContent c;
        if (!readQuestions(r, c.questions))
            return std::nullopt;
        c.catalogVersion = r.text("catalogVersion");
        c.importedOn = r.text("importedOn");
        c.legalNotice = r.text("legalNotice");
        r.eachObject("areas", true, [&](const Obj &a) { c.areas.append(readArea(a)); });
        r.eachObject("exams", true, [&](const Obj &e) {
            e.text("date");
            e.integer("questionCount");
            c.exams.append(ExamSession{});
        });
        r.eachObject("caseStudies", true, [&](const Obj &o) {
            CaseStudy cs;
            cs.id = o.sharedText("id");
            cs.title = o.sharedText("title");
            cs.text = o.sharedText("text");
            cs.total = o.integer("total");
            cs.questionIds = o.texts("questionIds", true);
            c.caseStudies.append(std::move(cs));
        });
        r.eachObject("sources", true, [&](const Obj &o) {
            SourceInfo s;
            s.file = o.text("file");
            o.optText("verifiedOn");
            o.optInteger("questionCount");
            o.optInteger("shippedCount");
            s.packageId = o.optText("packageId");
            s.packageName = o.optText("packageName");
            s.packageDescription = o.optText("packageDescription");
            c.sources.append(std::move(s));
        });
        return c;
    } catch (const ReadError &e) {
        return e.error;
    }
}

// The questions, read straight from the document.
bool readQuestionsOf(const Obj &root, QList<Question> &questions) {
    if (const json *list = root.get("questions", Kind::list, true))
        questions.reserve(qsizetype(list->size()));
    root.eachObject("questions", true, [&](const Obj &q) { questions.append(readQuestion(q)); });
    return true;
}

// --- Reading the questions in parts -------------------------------------
//
// Most of a catalog file is its list of questions. Each of them is parsed and
// read on its own, several at once, so the whole document never stands in
// memory as one tree. A light scan of the text finds where each question
// begins and ends; the library parses every piece strictly, and the rest of
// the document (with an empty list in place of the questions) as a whole.
// Anything unusual or faulty gives up, and the caller reads the file the
// ordinary way, which names the first fault exactly as always.

struct Piece {
    qsizetype begin = 0;
    qsizetype end = 0;
};

class Scan {
public:
    explicit Scan(QByteArrayView text) : _s(text.data()), _n(text.size()) {}

    qsizetype at() const { return _i; }
    bool atEnd() { return skipSpace() >= _n; }

    bool take(char c) {
        if (skipSpace() < _n && _s[_i] == c) {
            ++_i;
            return true;
        }
        return false;
    }

    // A string starting here; `escaped` tells whether it holds a backslash.
    bool string(std::string_view *content = nullptr, bool *escaped = nullptr) {
        if (skipSpace() >= _n || _s[_i] != '"')
            return false;
        const qsizetype begin = ++_i;
        bool anyEscape = false;
        for (;;) {
            skipPlainText();
            if (_i >= _n)
                return false;
            if (_s[_i] == '"')
                break;
            anyEscape = true; // a backslash: it and the character after it
            _i += 2;
        }
        if (content)
            *content = std::string_view(_s + begin, std::size_t(_i - begin));
        if (escaped)
            *escaped = anyEscape;
        ++_i;
        return true;
    }

    // Where the value starting here ends; its inside is left to the parser.
    bool value(Piece &piece) {
        if (skipSpace() >= _n)
            return false;
        piece.begin = _i;
        const char first = _s[_i];
        if (first == '"') {
            if (!string())
                return false;
        } else if (first == '{' || first == '[') {
            qsizetype depth = 0;
            while (_i < _n) {
                const char c = _s[_i];
                if (c == '"') {
                    if (!string())
                        return false;
                    continue;
                }
                ++_i;
                if (c == '{' || c == '[') {
                    ++depth;
                } else if (c == '}' || c == ']') {
                    if (--depth == 0)
                        break;
                }
            }
            if (depth != 0)
                return false;
        } else {
            while (_i < _n && !isSpace(_s[_i]) && _s[_i] != ',' && _s[_i] != '}' && _s[_i] != ']')
                ++_i;
            if (_i == piece.begin)
                return false;
        }
        piece.end = _i;
        return true;
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // Moves to the next quote or backslash. Strings are most of a catalog,
    // short and many, so they are searched eight bytes at a time.
    void skipPlainText() {
        if constexpr (std::endian::native == std::endian::little) {
            constexpr quint64 ones = 0x0101010101010101ull;
            constexpr quint64 highs = 0x8080808080808080ull;
            const auto zeroBytes = [](quint64 v) { return (v - ones) & ~v & highs; };
            while (_i + 8 <= _n) {
                quint64 word;
                std::memcpy(&word, _s + _i, 8);
                // The lowest flagged byte is exact, which is the one needed.
                const quint64 found = zeroBytes(word ^ (ones * '"')) | zeroBytes(word ^ (ones * '\\'));
                if (found) {
                    _i += std::countr_zero(found) / 8;
                    return;
                }
                _i += 8;
            }
        }
        while (_i < _n && _s[_i] != '"' && _s[_i] != '\\')
            ++_i;
    }
    qsizetype skipSpace() {
        while (_i < _n && isSpace(_s[_i]))
            ++_i;
        return _i;
    }

    const char *_s;
    qsizetype _n;
    qsizetype _i = 0;
};

// The place of the top-level "questions" list, found by `scanLayout`.
struct Layout {
    Piece questionList;
};

// Finds the top-level "questions" list and hands each of its elements to
// `onElement` as it is found, when the document has the plain shape of a
// catalog; nothing otherwise.
template <typename OnElement>
std::optional<Layout> scanLayout(QByteArrayView text, OnElement &&onElement) {
    Scan scan(text);
    if (!scan.take('{'))
        return std::nullopt;
    std::optional<Layout> layout;
    if (scan.take('}'))
        return std::nullopt;
    do {
        std::string_view key;
        bool escaped = false;
        if (!scan.string(&key, &escaped) || escaped || !scan.take(':'))
            return std::nullopt;
        if (key != "questions") {
            Piece skipped;
            if (!scan.value(skipped))
                return std::nullopt;
            continue;
        }
        if (layout || !scan.take('['))
            return std::nullopt; // a second list would hide the first
        layout.emplace();
        layout->questionList.begin = scan.at() - 1;
        if (!scan.take(']')) {
            do {
                Piece element;
                if (!scan.value(element))
                    return std::nullopt;
                onElement(element);
            } while (scan.take(','));
            if (!scan.take(']'))
                return std::nullopt;
        }
        layout->questionList.end = scan.at();
    } while (scan.take(','));
    if (!scan.take('}') || !scan.atEnd())
        return std::nullopt;
    return layout;
}

// Reads `pieces` (elements `first` … of the list) into `out`; false on any fault.
bool readQuestionPieces(const char *text, std::span<const Piece> pieces, qsizetype first,
                        QList<Question> &out) noexcept {
    try {
        TextPool pool;
        const SharingTexts sharing(pool);
        const Path rootPath;
        const Path listPath = rootPath.child("questions");
        out.reserve(qsizetype(pieces.size()));
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const json element = json::parse(text + pieces[k].begin, text + pieces[k].end);
            if (!element.is_object())
                return false;
            out.append(readQuestion(Obj(element, listPath.at(first + qsizetype(k)))));
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Questions are read in batches of this many: enough to outweigh the hand-over
// between threads, few enough that every thread gets a share.
constexpr std::size_t kBatch = 256;
// About this much text per extra thread pays for starting it.
constexpr qsizetype kBytesPerThread = 512 * 1024;

// The scan finds the questions one after the other while workers read the
// batches found so far; each batch lands in its own place, so the order of
// the list is kept.
class QuestionPipeline {
public:
    explicit QuestionPipeline(const char *text) : _text(text) {}

    // From the scan: one more element.
    void add(const Piece &piece) {
        const std::lock_guard lock(_mutex);
        _pieces.push_back(piece);
        if (_pieces.size() % kBatch == 0)
            _ready.notify_one();
    }

    // From the scan: no more elements (`ok` false: the scan gave up).
    void finish(bool ok) {
        {
            const std::lock_guard lock(_mutex);
            _scanned = true;
            if (!ok)
                _failed = true;
        }
        _ready.notify_all();
    }

    // Reads batches until none is left; run on every worker and, once its
    // scan is done, on the scanning thread too.
    void work() {
        std::vector<Piece> batch;
        for (;;) {
            std::size_t index = 0;
            {
                std::unique_lock lock(_mutex);
                _ready.wait(lock, [&] {
                    return _failed || _scanned || _pieces.size() >= (_claimed + 1) * kBatch;
                });
                const std::size_t from = _claimed * kBatch;
                if (_failed || from >= _pieces.size())
                    return;
                const std::size_t to = std::min(_pieces.size(), from + kBatch);
                batch.assign(_pieces.begin() + std::ptrdiff_t(from), _pieces.begin() + std::ptrdiff_t(to));
                index = _claimed++;
                if (_results.size() <= index)
                    _results.resize(index + 1);
            }
            QList<Question> read;
            const bool ok = readQuestionPieces(_text, batch, qsizetype(index * kBatch), read);
            const std::lock_guard lock(_mutex);
            if (!ok) {
                _failed = true;
                _ready.notify_all();
                return;
            }
            _results[index] = std::move(read);
        }
    }

    // After every worker is done: the questions in order, or false.
    bool collect(QList<Question> &questions) {
        if (_failed)
            return false;
        questions.reserve(qsizetype(_pieces.size()));
        for (QList<Question> &batch : _results) {
            for (Question &q : batch)
                questions.append(std::move(q));
            batch = {};
        }
        return true;
    }

private:
    const char *_text;
    std::mutex _mutex;
    std::condition_variable _ready;
    std::vector<Piece> _pieces;
    std::vector<QList<Question>> _results;
    std::size_t _claimed = 0;
    bool _scanned = false;
    bool _failed = false;
};

} // namespace

std::variant<CatalogContent, CatalogError> CatalogReader::read(const json &root) {
    return *readContent(root, readQuestionsOf);
}

std::optional<CatalogContent> CatalogReader::readInParts(QByteArrayView text) {
    QuestionPipeline pipeline(text.data());
    std::optional<Layout> layout;
    {
        const std::size_t spare = std::max(2u, std::thread::hardware_concurrency()) - 1;
        const std::size_t extra = std::min<std::size_t>(spare, std::size_t(text.size() / kBytesPerThread));
        std::vector<std::jthread> workers;
        try {
            for (std::size_t t = 0; t < extra; ++t)
                workers.emplace_back([&pipeline] { pipeline.work(); });
        } catch (const std::system_error &) {
            // Fewer threads: this one reads what the others leave.
        }
        layout = scanLayout(text, [&](const Piece &piece) { pipeline.add(piece); });
        pipeline.finish(layout.has_value());
        pipeline.work();
    }
    if (!layout)
        return std::nullopt;
    std::string rest;
    rest.reserve(std::size_t(text.size() - (layout->questionList.end - layout->questionList.begin) + 2));
    rest.append(text.data(), std::size_t(layout->questionList.begin));
    rest.append("[]");
    rest.append(text.data() + layout->questionList.end, std::size_t(text.size() - layout->questionList.end));
    json root;
    try {
        root = json::parse(rest);
    } catch (const json::exception &) {
        return std::nullopt;
    }
    std::optional<std::variant<CatalogContent, CatalogError>> content;
    try {
        content = readContent(
            root, [&](const Obj &, QList<Question> &questions) { return pipeline.collect(questions); });
    } catch (...) {
        return std::nullopt;
    }
    if (!content || !std::holds_alternative<CatalogContent>(*content))
        return std::nullopt;
    return std::get<CatalogContent>(std::move(*content));
}

CatalogResult Catalog::fromJson(const json &root) {
    auto content = CatalogReader::read(root);
    if (auto *error = std::get_if<CatalogError>(&content))
        return *error;
    CatalogContent &read = std::get<CatalogContent>(content);
    catalogCheck::markUnresolved(read);
    return create(std::move(read));
}

CatalogResult Catalog::fromContent(CatalogContent content) {
    catalogCheck::markUnresolved(content);
    return create(std::move(content));
}

CatalogResult Catalog::parseBytes(const QByteArray &bytes) {
    // The parser takes only well-formed UTF-8, so a file it reads in parts
    // needs no check of its own; any fault sends it down the road below.
    if (std::optional<CatalogContent> content = CatalogReader::readInParts(bytes))
        return fromContent(std::move(*content));
    if (const auto fault = findUtf8Fault(bytes))
        return CatalogError{CatalogError::Kind::format, *fault};
    json root;
    try {
        root = json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const json::parse_error &e) {
        // The library's own text is English and internal; the position is what helps.
        return CatalogError{CatalogError::Kind::format, u"Ungültiges JSON im Fragenkatalog (Fehler bei Byte "_s +
                                                            QString::number(e.byte) + u")."_s};
    } catch (const json::out_of_range &) {
        return CatalogError{CatalogError::Kind::format,
                            u"Ungültiges JSON im Fragenkatalog: eine Zahl liegt außerhalb des darstellbaren Bereichs."_s};
    } catch (const json::exception &) {
        return CatalogError{CatalogError::Kind::format, u"Ungültiges JSON im Fragenkatalog."_s};
    }
    try {
        return fromJson(root);
    } catch (const json::exception &) {
        // The reader checks every kind before it reads; this is the last guard
        // so that no library error leaves the loader untyped.
        return CatalogError{CatalogError::Kind::format, u"Der Fragenkatalog konnte nicht gelesen werden."_s};
    }
}

CatalogResult Catalog::parse(const QString &text) {
    return parseBytes(text.toUtf8());
}

} // namespace lumora
