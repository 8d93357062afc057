#pragma once

// Deliberately without catalog_query.h: the session adapter includes the
// progress module's ProgressMap, whose name the query header also uses.

#include "core/time/instant.h"
#include "features/catalog/domain/catalog.h"
#include "features/quiz/domain/question_progress.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumora {

class CatalogQueryController;

/// What the catalog screens read and change: the catalogs, the chosen
/// subject, the learning progress, the minute clock, the browser's query and
/// the favourite and note writes. The running app gets one per session
/// (`catalogSourceForSession`); tests hand the view models a fake.
class CatalogDataSource : public QObject {
    Q_OBJECT

public:
    using NoteCallback = std::function<void(std::optional<QString>)>;

    explicit CatalogDataSource(QObject *parent = nullptr);
    ~CatalogDataSource() override;

    /// The whole catalog (the detail opens any question).
    virtual std::shared_ptr<const Catalog> catalog() const = 0;
    /// The chosen subject's catalog.
    virtual std::shared_ptr<const Catalog> examCatalog() const = 0;
    /// The chosen subject; empty while none is chosen.
    virtual QString examAreaId() const = 0;

    /// The stored progress by question id; a question without an entry was never answered.
    virtual const QHash<QString, QuestionProgress> &progress() const = 0;
    virtual Instant now() const = 0;

    virtual void setFavorite(const QString &questionId, bool favorite) = 0;
    virtual void saveNote(const QString &questionId, const QString &text) = 0;
    /// Asks once for the stored note; `done` runs later on this thread.
    virtual void requestNote(const QString &questionId, NoteCallback done) = 0;

    /// The browser's query, kept as long as this source lives.
    CatalogQueryController *query() const { return _query; }

    QuestionProgress progressOf(const QString &questionId) const { return progress().value(questionId); }

signals:
    void progressChanged();
    void nowChanged();
    void examChanged();

private:
    CatalogQueryController *_query;
};

} // namespace lumora
