/*
 * Builds every derived lookup of a catalog once from its content and answers read-only queries
 * against them. The constructor takes the content, then maps ids to questions, with the last one
 * in the file winning. Next it flags which stored questions are current and collects the sorted
 * current questions, the sections and the playable questions. It calls `buildPackages` last,
 * because that step relies on the current flags. The search index is built lazily under a once
 * flag, so concurrent first callers share one build. `forArea` copies the matching part of the
 * content into a new catalog through `create`.
 */
#include "features/catalog/domain/catalog.h"

#include <QSet>

#include <algorithm>
#include <cstdint>

namespace lumora {

const SearchIndex &Catalog::searchIndex() const {
    // Only one caller runs the lambda while others block until it returns; if the lambda throws,
    // the flag stays unset and the next call tries again.
    std::call_once(_searchOnce, [this] {
        // Made afresh rather than through each question's own cache, so the
        // texts are held once, here.
        _searchIndex = SearchIndex::build(_currentById.size(),
                                          [this](qsizetype i) { return _currentById[i]->computeSearchFields(); });
    });
    return _searchIndex;
}

void Catalog::prepareSearch() const {
    // The returned reference is discarded; the call only forces the one-time build early.
    searchIndex();
}

bool Catalog::isCurrent(const Question &question) const {
    // Fast path: a reference into the catalog's own array gives its index from the address offset.
    // For example, with the array at 1000, `sizeof(Question)` 200 and the question at 1400, the
    // index is 2.
    const auto first = reinterpret_cast<std::uintptr_t>(_content.questions.constData());
    const auto at = reinterpret_cast<std::uintptr_t>(&question);
    if (at >= first && at < first + std::uintptr_t(_content.questions.size()) * sizeof(Question))
        return _current[(at - first) / sizeof(Question)];
    // A question stored elsewhere, such as a copy, is current only if `questionById` returns that
    // very address, which a copy never matches.
    return questionById(question.id) == &question;
}

std::shared_ptr<const Catalog> Catalog::create(CatalogContent content) {
    // Plain `new`, because the constructor is private and `make_shared` could not reach it.
    return std::shared_ptr<const Catalog>(new Catalog(std::move(content)));
}

Catalog::Catalog(CatalogContent content) : _content(std::move(content)) {
    // From here on the lists are only read; pointers into them stay valid
    // for the life of the catalog.
    const QList<Question> &questions = _content.questions;
    _byId.reserve(questions.size());
    // These pointers into `_content.questions` depend on that list never changing afterwards;
    // `insert` overwrites, so the last question with an id stays mapped.
    for (const Question &q : questions)
        _byId.insert(q.id, &q);
    _current.resize(std::size_t(questions.size()));
    for (qsizetype i = 0; i < questions.size(); ++i)
        _current[std::size_t(i)] = _byId.value(questions[i].id) == &questions[i];
    for (qsizetype i = 0; i < questions.size(); ++i) {
        if (_current[std::size_t(i)])
            _currentById.append(&questions[i]);
    }
    std::sort(_currentById.begin(), _currentById.end(),
              [](const Question *a, const Question *b) { return a->id < b->id; });

    for (const Area &area : std::as_const(_content.areas)) {
        for (const Section &section : area.sections)
            _sections.append(&section);
    }

    // This loop must follow the filling of `_current`, because `isCurrent` reads it.
    for (const Question &q : questions) {
        if (q.playable && isCurrent(q))
            _playable.append(&q);
    }

    buildPackages();
}

void Catalog::buildPackages() {
    QHash<QString, const SourceInfo *> sourceByFile;
    for (const SourceInfo &s : std::as_const(_content.sources))
        sourceByFile.insert(s.file, &s);

    struct Pair {
        QString areaId;
        QString file;
        int playable = 0;
    };
    QList<Pair> pairs;
    QHash<QString, QHash<QString, qsizetype>> pairIndex;
    // Questions are grouped by area and source file in order of first appearance. Every question
    // opens its group, so a package with zero playable questions still appears; only playable,
    // current ones are counted.
    for (const Question &q : std::as_const(_content.questions)) {
        auto &byFile = pairIndex[q.areaId];
        auto it = byFile.find(q.sourceFile);
        if (it == byFile.end()) {
            it = byFile.insert(q.sourceFile, pairs.size());
            pairs.append(Pair{q.areaId, q.sourceFile, 0});
        }
        if (q.playable && isCurrent(q))
            ++pairs[*it].playable;
    }

    for (const Pair &pair : std::as_const(pairs)) {
        QuestionPackage p;
        const SourceInfo *source = sourceByFile.value(pair.file, nullptr);
        // The package id is the source's `packageId` if present, otherwise `withoutJsonSuffix` of
        // the file name.
        p.id = source && source->packageId ? *source->packageId : withoutJsonSuffix(pair.file);
        p.file = pair.file;
        p.areaId = pair.areaId;
        p.playableCount = pair.playable;
        if (source) {
            p.packageName = source->packageName;
            p.packageDescription = source->packageDescription;
        }
        _packages.append(std::move(p));
    }

    QHash<QString, qsizetype> areaPosition;
    // Walking backwards makes the first occurrence of a repeated area id win its position. For
    // example, areas X, Y, X put X at 0.
    for (qsizetype i = _content.areas.size() - 1; i >= 0; --i)
        areaPosition.insert(_content.areas[i].id, i);
    // Packages whose area is not listed sort after all known areas.
    const qsizetype unknownArea = _content.areas.size();
    // A stable sort keeps first-appearance order among packages with the same area and the same
    // lowercased label.
    std::stable_sort(_packages.begin(), _packages.end(), [&](const QuestionPackage &a, const QuestionPackage &b) {
        const qsizetype pa = areaPosition.value(a.areaId, unknownArea);
        const qsizetype pb = areaPosition.value(b.areaId, unknownArea);
        if (pa != pb)
            return pa < pb;
        return a.label().toLower() < b.label().toLower();
    });
}

const Area *Catalog::areaById(const QString &id) const {
    for (const Area &a : _content.areas) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

const Section *Catalog::sectionByKey(const QString &key) const {
    for (const Section *s : _sections) {
        if (s->key() == key)
            return s;
    }
    return nullptr;
}

QList<QuestionPackage> Catalog::packagesOf(const QString &areaId) const {
    QList<QuestionPackage> result;
    for (const QuestionPackage &p : _packages) {
        if (p.areaId == areaId)
            result.append(p);
    }
    return result;
}

std::shared_ptr<const Catalog> Catalog::forArea(const QString &areaId) const {
    CatalogContent narrowed;
    narrowed.catalogVersion = _content.catalogVersion;
    narrowed.importedOn = _content.importedOn;
    narrowed.legalNotice = _content.legalNotice;
    narrowed.exams = _content.exams;
    narrowed.sources = _content.sources;

    QSet<QString> ids;
    for (const Question &q : _content.questions) {
        if (q.areaId == areaId) {
            ids.insert(q.id);
            narrowed.questions.append(q);
        }
    }
    for (const Area &a : _content.areas) {
        if (a.id == areaId)
            narrowed.areas.append(a);
    }
    for (const CaseStudy &cs : _content.caseStudies) {
        if (std::any_of(cs.questionIds.begin(), cs.questionIds.end(),
                        [&](const QString &id) { return ids.contains(id); }))
            narrowed.caseStudies.append(cs);
    }
    // `create` does not rerun the checks; copied questions keep the `playable` flags already set.
    // Currency is recomputed within the narrowed list, so a question shadowed only by one from
    // another area becomes current here.
    return create(std::move(narrowed));
}

} // namespace lumora
