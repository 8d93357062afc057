#pragma once

#include "features/catalog/domain/area.h"
#include "features/catalog/domain/catalog_error.h"
#include "features/catalog/domain/question.h"
#include "features/catalog/domain/question_package.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace lumora {

/// A case study: a story that several questions share.
struct CaseStudy {
    QString id;
    QString title;
    QString text;
    int total = 0;
    QStringList questionIds;

    bool isComplete() const { return questionIds.size() == total; }
};

/// Metadata of one source file of the catalog.
struct SourceInfo {
    QString file;
    std::optional<QString> packageId;
    std::optional<QString> packageName;
    std::optional<QString> packageDescription;
};

/// One exam listed in the catalog file; it carries no data.
struct ExamSession {};

/// Everything a catalog is built from, in file order.
struct CatalogContent {
    QString catalogVersion;
    QString importedOn;
    QString legalNotice;
    QList<Area> areas;
    QList<ExamSession> exams;
    QList<CaseStudy> caseStudies;
    QList<Question> questions;
    QList<SourceInfo> sources;
};

/// The read-only body of questions the application works on. Built once,
/// never changed, shared as std::shared_ptr<const Catalog>; every derived
/// value (lookups, sections, playable list, packages) is computed while
/// building, so any thread may read it without locks. The questions' search
/// texts are made on first use or by `prepareSearch`, so a start need not
/// wait for them.
///
/// References the file does not guarantee (a question's section, a case
/// study's parts) are never assumed: lookups return null instead.
class Catalog {
public:
    static std::shared_ptr<const Catalog> create(CatalogContent content);

    /// Decodes strict UTF-8, parses JSON and reads the catalog.
    static CatalogResult parseBytes(const QByteArray &bytes);
    static CatalogResult parse(const QString &text);
    static CatalogResult fromJson(const nlohmann::json &root);

    Catalog(const Catalog &) = delete;
    Catalog &operator=(const Catalog &) = delete;

    const QString &catalogVersion() const { return _content.catalogVersion; }
    const QString &importedOn() const { return _content.importedOn; }
    const QString &legalNotice() const { return _content.legalNotice; }
    const QList<Area> &areas() const { return _content.areas; }
    const QList<ExamSession> &exams() const { return _content.exams; }
    const QList<CaseStudy> &caseStudies() const { return _content.caseStudies; }
    /// Every question, in file order, duplicates of an id included.
    const QList<Question> &questions() const { return _content.questions; }
    const QList<SourceInfo> &sources() const { return _content.sources; }

    /// The sections of all areas, area by area.
    const QList<const Section *> &sections() const { return _sections; }
    /// The questions that may enter rounds: marked playable and not shadowed
    /// by a later question with the same id.
    const QList<const Question *> &playable() const { return _playable; }
    /// The question packages, sorted by area position, then by label.
    const QList<QuestionPackage> &packages() const { return _packages; }

    /// The question with this id; of several with one id, the last in the file.
    const Question *questionById(const QString &id) const { return _byId.value(id, nullptr); }
    /// Whether `question` is the one `questionById` finds for its id. An
    /// earlier question with a reused id stays listed but is never played.
    bool isCurrent(const Question &question) const;
    /// The questions `questionById` finds, sorted by id (code unit order).
    const QList<const Question *> &currentById() const { return _currentById; }

    const Area *areaById(const QString &id) const;
    static QString sectionKeyOf(const Question &question) { return question.sectionId.value_or(question.areaId); }
    /// The first section with this key, or null.
    const Section *sectionByKey(const QString &key) const;
    /// The question's section, or null when its key names no section.
    const Section *sectionOf(const Question &question) const { return sectionByKey(sectionKeyOf(question)); }
    QList<QuestionPackage> packagesOf(const QString &areaId) const;
    /// The same catalog narrowed to one area (its case studies included).
    std::shared_ptr<const Catalog> forArea(const QString &areaId) const;

    /// The search texts of the questions in `currentById`, in that order.
    /// Made on first use, once, on a few threads; a caller that comes while
    /// another makes them waits for those.
    const SearchIndex &searchIndex() const;
    /// Makes the search texts now (see `searchIndex`).
    void prepareSearch() const;

private:
    /// Marks what the content leaves unresolved, then builds.
    static CatalogResult fromContent(CatalogContent content);
    explicit Catalog(CatalogContent content);
    void buildPackages();

    CatalogContent _content;
    QHash<QString, const Question *> _byId;
    QList<const Section *> _sections;
    QList<const Question *> _playable;
    QList<const Question *> _currentById;
    std::vector<bool> _current;
    QList<QuestionPackage> _packages;
    mutable std::once_flag _searchOnce;
    mutable SearchIndex _searchIndex;
};

} // namespace lumora
