// A seeded mutation driver for the catalog loader. It derives small seeds
// from the shipped catalog (the whole file and slices of a few questions),
// mutates them (bytes and JSON structure), loads each input and checks that
// nothing crashes or hangs and that every accepted catalog is consistent.
// Built with -fsanitize=address,undefined; a finding exits non-zero.

#include "features/catalog/domain/catalog.h"
#include "features/quiz/domain/grader.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <pthread.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace lumora;
using nlohmann::ordered_json;

namespace {

// Run settings, each with a default used when its flag is absent. An empty seedFile makes the open
// in main fail, so the run ends with exit code 2. The same seed always yields the same sequence of
// inputs for the same seed file. hangSeconds is measured in CPU time of the loading thread, not in
// wall time.
struct Options {
    QString seedFile;
    long inputs = 2000;
    unsigned seed = 20261215;
    double hangSeconds = 2.0;
};

[[noreturn]] void finding(const std::string &what, long input, const std::string &bytes) {
    std::fprintf(stderr, "catalog fuzz: input %ld: %s\n", input, what.c_str());
    const std::string path = "catalog_fuzz_finding.json";
    // If the file cannot be created, only the message on stderr is lost; the run still ends with
    // exit code 1. A later finding in the same directory overwrites this file.
    if (FILE *f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        std::fprintf(stderr, "catalog fuzz: input written to %s\n", path.c_str());
    }
    // The watchdog thread still runs; leave without running destructors.
    std::fflush(stderr);
    std::_Exit(1);
}

// ---- consistency of an accepted catalog ------------------------------------

std::optional<QuestionResponse> ownSolution(const Question &q) {
    // Builds the answer a learner would give by following the question's own data exactly. For the
    // choice types, it uses the correct ids as a set plus the noneCorrect flag. For the text
    // types, it uses the first accepted answer that has a letter or digit. For ordering, it uses
    // correctOrder, or an empty list when that is absent. A value outside these cases yields
    // nullopt.
    switch (q.type) {
    case QuestionType::singleChoice:
    case QuestionType::multipleChoice:
    case QuestionType::yesNo: {
        ChoiceResponse r;
        const QStringList ids = q.correctAnswerIds.value_or(QStringList());
        r.ids = QSet<QString>(ids.cbegin(), ids.cend());
        r.none = q.noneCorrect();
        return QuestionResponse(r);
    }
    case QuestionType::paragraphInput:
    case QuestionType::shortText:
    case QuestionType::gapText:
        // For example, accepted answers of a blank string, then "-", then "Ja" give "Ja". A list
        // made only of blanks and punctuation gives nullopt, which inconsistency reports.
        for (const QString &accepted : q.acceptedTextAnswers.value_or(QStringList())) {
            for (const QChar c : accepted) {
                if (c.isLetterOrNumber())
                    return QuestionResponse(TextResponse{accepted});
            }
        }
        return std::nullopt;
    case QuestionType::ordering:
        return QuestionResponse(OrderResponse{q.correctOrder.value_or(QStringList())});
    }
    return std::nullopt;
}

// Returns an empty string when every playable question passes; otherwise it returns a description
// of the first check that fails. For each question, the checks run in this order: unique question
// id, unique answer ids within the question, a known area, a section in that same area, a topic of
// that section, the case-study links, and finally grading its own solution as correct.
std::string inconsistency(const Catalog &catalog) {
    QSet<QString> ids;
    for (const Question *q : catalog.playable()) {
        const std::string id = q->id.toStdString();
        if (ids.contains(q->id))
            return "two playable questions share the id " + id;
        ids.insert(q->id);
        QSet<QString> answerIds;
        for (const Answer &a : q->answers) {
            if (answerIds.contains(a.id))
                return "playable " + id + " repeats an answer id";
            answerIds.insert(a.id);
        }
        const Area *area = catalog.areaById(q->areaId);
        if (!area)
            return "playable " + id + " names an unknown area";
        const Section *section = catalog.sectionOf(*q);
        if (!section || section->areaId != q->areaId)
            return "playable " + id + " names a section outside its area";
        if (std::none_of(section->topics.cbegin(), section->topics.cend(),
                         [&](const Topic &t) { return t.id == q->topicId; }))
            return "playable " + id + " names an unknown topic";
        if (q->caseStudy) {
            const auto &all = catalog.caseStudies();
            const auto cs = std::find_if(all.cbegin(), all.cend(),
                                         [&](const CaseStudy &c) { return c.id == q->caseStudy->id; });
            if (cs == all.cend())
                return "playable " + id + " names an unknown case study";
            // Parts count from 1 up to the case study's total, inclusive; for example, a total of
            // 3 accepts only parts 1, 2 and 3.
            if (q->caseStudy->part < 1 || q->caseStudy->part > cs->total)
                return "playable " + id + " is a part outside its case study";
            // Every member id listed by the case study must resolve through questionById, not only
            // the id of the question being checked.
            for (const QString &member : cs->questionIds) {
                if (!catalog.questionById(member))
                    return "playable " + id + " belongs to a case study naming an unknown question";
            }
        }
        const std::optional<QuestionResponse> solution = ownSolution(*q);
        if (!solution)
            return "playable " + id + " has no solution to give";
        // An exception from the grader is turned into a finding text here, so it never escapes to
        // main as a loader crash.
        try {
            if (Grader::grade(*q, solution).outcome != Outcome::correct)
                return "playable " + id + " is not graded correct for its own solution";
        } catch (const std::exception &e) {
            return "grading playable " + id + " threw: " + e.what();
        }
    }
    return {};
}

// ---- mutations -------------------------------------------------------------

class Mutator {
public:
    explicit Mutator(unsigned seed) : _rng(seed) {}

    // For n == 0 it returns 0 instead of building a distribution over 0 to n-1, which would wrap
    // around. chance(30) is true for the 30 of the 100 values from 0 to 29.
    std::size_t below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(_rng); }
    bool chance(int percent) { return int(below(100)) < percent; }

    // With 30% probability, it applies 1 to 4 byte edits to the serialized seed, which can break
    // the JSON syntax itself. Otherwise it makes 1 to 3 structural edits on a copy, which keeps
    // the result valid JSON. The strings are collected first, so replacements reuse ids and texts
    // of the same seed.
    std::string mutate(const ordered_json &seed) {
        if (chance(30)) {
            std::string bytes = seed.dump();
            const std::size_t edits = 1 + below(4);
            for (std::size_t i = 0; i < edits; ++i)
                mutateBytes(bytes);
            return bytes;
        }
        // The seeds are shared by all inputs, so edits go to a copy.
        ordered_json doc = seed;
        collectStrings(doc);
        const std::size_t edits = 1 + below(3);
        for (std::size_t i = 0; i < edits; ++i)
            mutateValue(pick(doc));
        return doc.dump();
    }

private:
    // Picks a position and one of five edits: flip one bit, erase up to 16 bytes, insert a token,
    // insert a copy of up to 64 bytes taken from elsewhere in the text, or cut the text at the
    // position. erase and substr clamp at the end of the string. The tokens are JSON punctuation,
    // literals, extreme numbers, escapes and stray non-ASCII bytes.
    void mutateBytes(std::string &bytes) {
        static const std::vector<std::string> tokens = {
            "1e400", "-1e400", "null", "[", "]", "{", "}", "\"", ",", ":", "\xff", "\xc3", "-0", "0.5",
            "18446744073709551616", "-9223372036854775809", "true", "\\u0000", "\\ud800", "[[[[[[[[", "1"};
        // An empty string has no valid position, since below(0) would give index 0 of nothing, so
        // it is replaced by a single token instead.
        if (bytes.empty()) {
            bytes = tokens[below(tokens.size())];
            return;
        }
        const std::size_t at = below(bytes.size());
        switch (below(5)) {
        case 0: bytes[at] = char(bytes[at] ^ (1 << below(8))); break;
        case 1: bytes.erase(at, 1 + below(16)); break;
        case 2: bytes.insert(at, tokens[below(tokens.size())]); break;
        case 3: bytes.insert(at, bytes.substr(below(bytes.size()), below(64))); break;
        default: bytes.resize(at); break;
        }
    }

    // Walks the document depth-first with an explicit stack, so deeply nested input does not
    // recurse. It stops at 400 strings. Iterating an object yields only its values, so keys are
    // never collected.
    void collectStrings(const ordered_json &doc) {
        _strings.clear();
        std::vector<const ordered_json *> stack{&doc};
        while (!stack.empty() && _strings.size() < 400) {
            const ordered_json *v = stack.back();
            stack.pop_back();
            if (v->is_string())
                _strings.push_back(v->get<std::string>());
            else if (v->is_structured())
                for (const auto &child : *v)
                    stack.push_back(&child);
        }
    }

    // A random value inside the document, more often a shallow one.
    ordered_json &pick(ordered_json &doc) {
        // Each step descends into one random child and stops with 15% chance, or at a scalar or an
        // empty container. A non-empty root is therefore chosen 15% of the time, and its children
        // about 13% of the time.
        ordered_json *v = &doc;
        while (v->is_structured() && !v->empty() && !chance(15)) {
            auto it = v->begin();
            std::advance(it, long(below(v->size())));
            v = &*it;
        }
        return *v;
    }

    // At depth 0 to 2 all 11 kinds are possible. Deeper, below(9) allows only the scalar cases 0
    // to 8, so generated arrays and objects nest at most three levels.
    ordered_json randomValue(int depth = 0) {
        switch (below(depth > 2 ? 9 : 11)) {
        case 0: return nullptr;
        case 1: return chance(50);
        // Small integers from -2 to 4.
        case 2: return std::int64_t(below(7)) - 2;
        case 3: return double(below(1000)) / 7.0;
        case 4: return std::uint64_t(18446744073709551615ull);
        case 5: return std::int64_t(-9223372036854775807ll - 1);
        case 6: return "";
        case 7: return _strings.empty() ? std::string("x") : _strings[below(_strings.size())];
        // One to three copies of 'a', 'b' or 'c', for example "bb".
        case 8: return std::string(below(3) + 1, char('a' + below(3)));
        case 9: {
            ordered_json a = ordered_json::array();
            for (std::size_t i = below(4); i > 0; --i)
                a.push_back(randomValue(depth + 1));
            return a;
        }
        default: {
            ordered_json o = ordered_json::object();
            // Zero to two keys taken from the document's strings. A key drawn twice overwrites its
            // earlier value, so the object can end up with fewer keys.
            for (std::size_t i = below(3); i > 0; --i)
                o[_strings.empty() ? "k" : _strings[below(_strings.size())]] = randomValue(depth + 1);
            return o;
        }
        }
    }

    // Cases 0 to 2 fall through when they do not fit the value's kind, ending in case 3, which
    // always applies. For example, case 0 on a string, or case 2 on a one-element array, replaces
    // the value with a document string.
    void mutateValue(ordered_json &v) {
        switch (below(8)) {
        case 0: // drop a key or an element
            if (v.is_object() && !v.empty()) {
                auto it = v.begin();
                std::advance(it, long(below(v.size())));
                v.erase(it);
                return;
            }
            if (v.is_array() && !v.empty()) {
                v.erase(v.begin() + long(below(v.size())));
                return;
            }
            [[fallthrough]];
        case 1: // repeat an element
            if (v.is_array() && !v.empty()) {
                v.push_back(v[below(v.size())]);
                return;
            }
            [[fallthrough]];
        case 2: // swap two elements
            if (v.is_array() && v.size() > 1) {
                // Both indices may be the same, which leaves the array unchanged.
                std::swap(v[below(v.size())], v[below(v.size())]);
                return;
            }
            [[fallthrough]];
        case 3: // another id or text of the document: references that may or may not resolve
            v = _strings.empty() ? ordered_json("x") : ordered_json(_strings[below(_strings.size())]);
            return;
        case 4: { // nesting far deeper than any printer should follow
            ordered_json nested = randomValue();
            // Wraps the value in 200 to 3199 nested arrays. Moving the value avoids copying the
            // growing tree on every level.
            for (std::size_t i = 200 + below(3000); i > 0; --i)
                nested = ordered_json::array({std::move(nested)});
            v = std::move(nested);
            return;
        }
        default:
            v = randomValue();
            return;
        }
    }

    std::mt19937 _rng;
    std::vector<std::string> _strings;
};

// Slices of the shipped catalog: all areas, case studies and sources, but
// only a few questions, so that most inputs load quickly.
std::vector<ordered_json> seedsFrom(const ordered_json &shipped) {
    // Index 0 is the whole shipped file; main relies on that index for its periodic full-file
    // inputs.
    std::vector<ordered_json> seeds{shipped};
    // The seed file must have a "questions" member, because at() throws when it is missing.
    const ordered_json &questions = shipped.at("questions");
    const std::size_t n = questions.size();
    constexpr std::size_t slices = 24;
    // Makes 24 windows of up to 6 questions, each starting at n*s/24. For example, with n = 480
    // the windows start at 0, 20, 40 and so on up to 460. With n = 10 the start values repeat, so
    // some slices are identical.
    for (std::size_t s = 0; s < slices && n > 0; ++s) {
        ordered_json slice = shipped;
        ordered_json part = ordered_json::array();
        const std::size_t from = n * s / slices;
        // The min keeps the last windows from running past the end of the question list.
        for (std::size_t i = from; i < std::min(n, from + 6); ++i)
            part.push_back(questions[i]);
        slice["questions"] = std::move(part);
        seeds.push_back(std::move(slice));
    }
    return seeds;
}

// CPU time of the loading thread: a loaded machine slows the clock on the
// wall, not the work, so only real hangs count.
double threadSeconds(clockid_t clock) {
    // ts is zeroed first, so a failing call reads as 0 seconds.
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Flags are read as key and value pairs. An unknown key is skipped together with its value, and a
// trailing key without a value is ignored. atol and atof give 0 for non-numeric text, so "--inputs
// abc" runs no inputs.
Options parse(int argc, char **argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--seed-file")
            o.seedFile = QString::fromLocal8Bit(argv[i + 1]);
        else if (key == "--inputs")
            o.inputs = std::atol(argv[i + 1]);
        else if (key == "--seed")
            o.seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
        else if (key == "--hang-seconds")
            o.hangSeconds = std::atof(argv[i + 1]);
    }
    return o;
}

} // namespace

// Exit codes are 0 when no finding occurs, 1 for a finding, 2 for an unreadable seed file, and 3
// for a hang.
int main(int argc, char **argv) {
    const Options options = parse(argc, argv);
    QFile file(options.seedFile);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "catalog fuzz: cannot read the seed file\n");
        return 2;
    }
    const QByteArray shippedBytes = file.readAll();
    const ordered_json shipped = ordered_json::parse(shippedBytes.constBegin(), shippedBytes.constEnd());
    const std::vector<ordered_json> seeds = seedsFrom(shipped);

    clockid_t loaderClock{};
    // Taken on the main thread, which is the one that loads, so the watchdog thread can read the
    // loader's CPU time.
    pthread_getcpuclockid(pthread_self(), &loaderClock);
    // A value of -1 means no load is in progress, and the watchdog then ignores the clock.
    std::atomic<double> startedAt{-1.0};
    std::atomic<long> current{-1};
    std::atomic<bool> done{false};
    // Every 50 ms, the watchdog compares the loader's CPU time since startedAt with hangSeconds.
    // With the default of 2.0, an input using more than 2 s of CPU ends the run with code 3 within
    // about 50 ms.
    std::thread watchdog([&] {
        while (!done.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const double started = startedAt.load();
            if (started >= 0 && threadSeconds(loaderClock) - started > options.hangSeconds) {
                std::fprintf(stderr, "catalog fuzz: input %ld ran longer than %.1f s of CPU time\n", current.load(),
                             options.hangSeconds);
                std::_Exit(3);
            }
        }
    });

    Mutator mutator(options.seed);
    long accepted = 0;
    for (long i = 0; i < options.inputs; ++i) {
        // The whole file now and then, the slices most of the time.
        const ordered_json &seed = seeds[i % 25 == 0 ? 0 : 1 + mutator.below(seeds.size() - 1)];
        // Input 0 is the unmutated whole file, so the shipped catalog itself must load and pass
        // the consistency checks.
        const std::string bytes = i == 0 ? seed.dump() : mutator.mutate(seed);
        // current is set before startedAt, so a hang report names the right input.
        current = i;
        startedAt = threadSeconds(loaderClock);
        CatalogResult result;
        try {
            result = Catalog::parseBytes(QByteArray(bytes.data(), qsizetype(bytes.size())));
        } catch (const std::exception &e) {
            finding(std::string("the loader threw: ") + e.what(), i, bytes);
        } catch (...) {
            finding("the loader threw a non-standard exception", i, bytes);
        }
        // Cleared before the consistency checks, so time spent in inconsistency is never counted
        // as a loader hang.
        startedAt = -1.0;
        if (!result.ok()) {
            // Rejecting an input is the expected outcome; only an error message longer than 400
            // characters counts as a finding.
            if (result.error().message.size() > 400)
                finding("an error text of " + std::to_string(result.error().message.size()) + " characters", i, bytes);
            continue;
        }
        ++accepted;
        const std::string fault = inconsistency(*result.catalog());
        if (!fault.empty())
            finding(fault, i, bytes);
    }
    // The watchdog sees done within one 50 ms sleep, and joining it before returning keeps the
    // std::thread from being destroyed while still joinable.
    done = true;
    watchdog.join();
    std::printf("catalog fuzz: %ld inputs, %ld accepted, no finding\n", options.inputs, accepted);
    return 0;
}
