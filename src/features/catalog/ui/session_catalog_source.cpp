/*
 * Adapts a running AppSession to the CatalogDataSource interface the catalog screens read. A
 * private subclass copies the session's progress map into a QHash each time that watch changes,
 * and re-emits the session's clock ticks and exam-area changes as its own signals. Writes go to
 * the session's database as jobs that each build a ProgressRepository. catalogSourceForSession
 * reuses a source it finds among the session's direct children under a fixed object name, and
 * creates one only when none is there.
 */
#include "features/catalog/ui/session_catalog_source.h"

#include "app/session/app_session.h"
#include "features/progress/data/progress_repository.h"
#include "features/progress/data/progress_watches.h"

#include <QPointer>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

/// The session's live values and database behind the catalog screens.
class SessionCatalogSource final : public CatalogDataSource {
public:
    // The source is parented to the session, so it is destroyed with it; the object name set below
    // is what catalogSourceForSession looks for.
    explicit SessionCatalogSource(AppSession *session) : CatalogDataSource(session), _session(session) {
        setObjectName(u"catalogSource"_s);
        auto &watch = _session->progressMap();
        connect(&watch, &db::WatchBase::changed, this, &SessionCatalogSource::readProgress);
        // The watch may already hold a value before this connection existed; reading it now fills
        // _progress without waiting for the next change.
        if (watch.hasValue())
            readProgress();
        connect(_session->nowTicker(), &NowTicker::ticked, this, &CatalogDataSource::nowChanged);
        connect(_session, &AppSession::examAreaChanged, this, &CatalogDataSource::examChanged);
    }

    std::shared_ptr<const Catalog> catalog() const override { return _session->boot().catalog; }
    std::shared_ptr<const Catalog> examCatalog() const override { return _session->examCatalog(); }
    QString examAreaId() const override { return _session->examAreaId(); }

    const QHash<QString, QuestionProgress> &progress() const override { return _progress; }
    Instant now() const override { return _session->nowTicker()->now(); }

    void setFavorite(const QString &questionId, bool favorite) override {
        // The job runs later on the database with its own ProgressRepository; the lambda captures
        // only a pointer to the clock and copies of the id and the flag.
        const Clock *clock = &_session->clock();
        _session->database().run(
            [clock, questionId, favorite](db::Db &db) { ProgressRepository(db, *clock).setFavorite(questionId, favorite); });
    }

    void saveNote(const QString &questionId, const QString &text) override {
        const Clock *clock = &_session->clock();
        _session->database().run(
            [clock, questionId, text](db::Db &db) { ProgressRepository(db, *clock).saveNote(questionId, text); });
    }

    void requestNote(const QString &questionId, NoteCallback done) override {
        // The watch delivers at once; only that first value is wanted.
        auto watch = ProgressWatches(_session->database()).watchNote(questionId);
        // Ownership moves from the unique pointer into Qt's parent tree, so the watch is freed
        // with the source if it never delivers.
        auto *raw = watch.release();
        raw->setParent(this);
        // SingleShotConnection drops this handler after its first call, and deleteLater frees the
        // watch once control returns to the event loop.
        connect(raw, &db::WatchBase::changed, this, [raw, done = std::move(done)] {
            done(raw->value());
            raw->deleteLater();
        }, Qt::SingleShotConnection);
        // On failure the watch is freed and done is never called.
        connect(raw, &db::WatchBase::failed, raw, &QObject::deleteLater);
    }

private:
    // Copies the session's ProgressMap into a QHash keyed by question id, replaces _progress in
    // one move, then emits progressChanged.
    void readProgress() {
        QHash<QString, QuestionProgress> next;
        const ProgressMap &map = _session->progressMap().value();
        next.reserve(map.size());
        for (const auto &[id, progress] : map)
            next.insert(id, progress);
        _progress = std::move(next);
        emit progressChanged();
    }

    AppSession *_session;
    QHash<QString, QuestionProgress> _progress;
};

} // namespace

// Returns null for anything that is not an AppSession; otherwise it returns the direct child named
// catalogSource, or a new source created as that child.
CatalogDataSource *catalogSourceForSession(QObject *session) {
    auto *appSession = qobject_cast<AppSession *>(session);
    if (!appSession)
        return nullptr;
    if (auto *existing = appSession->findChild<CatalogDataSource *>(u"catalogSource"_s, Qt::FindDirectChildrenOnly))
        return existing;
    return new SessionCatalogSource(appSession);
}

} // namespace lumora
