#pragma once

#include "features/catalog/domain/catalog.h"
#include "features/catalog/ui/catalog_data_source.h"

#include <QHash>
#include <QList>
#include <QPair>

namespace lumora::test {

/// A question with the fields most cases need; tests change the rest.
Question makeQuestion(const QString &id, const QString &sectionId, const QString &topicId, QuestionType type,
                      bool playable = true);

/// Two subjects: "CivilProcedure" with two sections (one of three topics) and
/// "CriminalLaw" with a section without id; a handful of questions of every kind.
std::shared_ptr<const Catalog> smallCatalog();

/// A catalog of `playable` playable and `readOnly` read-only questions in one topic.
std::shared_ptr<const Catalog> catalogOf(int playable, int readOnly);

/// The catalog source of the tests: everything in memory, every write recorded.
class FakeCatalogSource : public CatalogDataSource {
public:
    explicit FakeCatalogSource(std::shared_ptr<const Catalog> catalog, QString examAreaId = {});

    std::shared_ptr<const Catalog> catalog() const override { return _catalog; }
    std::shared_ptr<const Catalog> examCatalog() const override;
    QString examAreaId() const override { return _examAreaId; }
    /// Chooses the subject, as the shared subject chooser would.
    void chooseExam(const QString &areaId);

    const QHash<QString, QuestionProgress> &progress() const override { return _progress; }
    Instant now() const override { return _now; }

    void setFavorite(const QString &questionId, bool favorite) override;
    void saveNote(const QString &questionId, const QString &text) override;
    void requestNote(const QString &questionId, NoteCallback done) override;

    void setProgress(const QString &questionId, const QuestionProgress &progress);
    void setNow(Instant now);
    /// Delivers the answers to the note requests made so far.
    void deliverNotes();

    QHash<QString, QString> notes;
    QList<QPair<QString, QString>> savedNotes;
    QList<QPair<QString, bool>> favoriteWrites;

private:
    std::shared_ptr<const Catalog> _catalog;
    QString _examAreaId;
    QHash<QString, QuestionProgress> _progress;
    Instant _now = Instant::fromUtc(2026, 3, 14, 9, 15, 2, 123);
    QList<QPair<QString, NoteCallback>> _noteRequests;
};

} // namespace lumora::test
