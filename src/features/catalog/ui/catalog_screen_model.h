#pragma once

#include "features/catalog/application/background_catalog_results.h"
#include "features/catalog/ui/catalog_data_source.h"
#include "features/catalog/ui/hit_list_model.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace lumora {

/// The view model of the catalog tab: search, filter bar, hit list, topic
/// overview and the round over the hits. The query it edits belongs to the
/// source and outlives the page; `showAll` belongs to the page.
class CatalogScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Set one of the two: a running `AppSession`, or a source directly.
    Q_PROPERTY(QObject *session READ session WRITE setSession NOTIFY sourceChanged)
    Q_PROPERTY(lumora::CatalogDataSource *source READ source WRITE setSource NOTIFY sourceChanged)
    /// The window gets the wide layout: a tapped hit is shown beside the list.
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY wideChanged)

    Q_PROPERTY(bool hasSubject READ hasSubject NOTIFY examChanged)
    Q_PROPERTY(QString subjectLabel READ subjectLabel NOTIFY examChanged)

    Q_PROPERTY(QString searchText READ searchText NOTIFY queryChanged)
    Q_PROPERTY(bool listMode READ listMode NOTIFY queryChanged)
    Q_PROPERTY(bool showTopicOverviewAction READ showTopicOverviewAction NOTIFY queryChanged)
    Q_PROPERTY(bool favoritesOnly READ favoritesOnly NOTIFY queryChanged)
    Q_PROPERTY(QVariantList filterChips READ filterChips NOTIFY queryChanged)
    /// "reset" ("Filter zurücksetzen"), "all" ("Alle Fragen") or empty.
    Q_PROPERTY(QString filterBarAction READ filterBarAction NOTIFY queryChanged)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY queryChanged)

    Q_PROPERTY(lumora::HitListModel *hits READ hits CONSTANT)
    Q_PROPERTY(int hitCount READ hitCount NOTIFY hitsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY hitsChanged)
    Q_PROPERTY(QString roundButtonText READ roundButtonText NOTIFY hitsChanged)
    Q_PROPERTY(QVariantList topicTree READ topicTree NOTIFY topicTreeChanged)
    Q_PROPERTY(QVariantMap labels READ labels CONSTANT)
    /// Changes whenever a section of the overview opens or closes.
    Q_PROPERTY(int expansionRevision READ expansionRevision NOTIFY expansionChanged)

public:
    explicit CatalogScreenModel(QObject *parent = nullptr);

    QObject *session() const { return _session; }
    void setSession(QObject *session);
    CatalogDataSource *source() const { return _source; }
    void setSource(CatalogDataSource *source);
    bool wide() const { return _wide; }
    void setWide(bool wide);

    bool hasSubject() const;
    QString subjectLabel() const;

    QString searchText() const;
    bool listMode() const;
    bool showTopicOverviewAction() const;
    bool favoritesOnly() const;
    QVariantList filterChips() const;
    QString filterBarAction() const;
    QString selectedId() const;

    HitListModel *hits() const { return _hitModel; }
    int hitCount() const { return int(_results->hits().size()); }
    QString countText() const;
    QString roundButtonText() const;
    QVariantList topicTree() const { return _topicTree; }
    QVariantMap labels() const;
    int expansionRevision() const { return _expansionRevision; }

    /// True while a search for newer input is still running.
    bool searchPending() const { return _results->pending(); }

    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE void setFavoritesOnly(bool on);
    /// The sheet of one filter: title, initial height share and the options
    /// ({value, label, checked}) with the currently chosen values ticked.
    Q_INVOKABLE QVariantMap filterSheet(const QString &filterKey) const;
    /// Writes the sheet's working set into the query, however the sheet closed.
    Q_INVOKABLE void applyFilter(const QString &filterKey, const QStringList &values);
    Q_INVOKABLE void resetFilters();
    Q_INVOKABLE void showAllQuestions();
    Q_INVOKABLE void showTopicOverview();
    /// "Suche und Filter zurücksetzen": text, filters and selection cleared.
    Q_INVOKABLE void resetSearchAndFilters();
    Q_INVOKABLE void openTopic(const QString &topicId);
    Q_INVOKABLE void openHit(const QString &questionId);
    Q_INVOKABLE void startRound();
    Q_INVOKABLE bool isSectionExpanded(const QString &sectionKey) const;
    Q_INVOKABLE void setSectionExpanded(const QString &sectionKey, bool expanded);

signals:
    void sourceChanged();
    void wideChanged();
    void examChanged();
    void queryChanged();
    void hitsChanged();
    void topicTreeChanged();
    void expansionChanged();
    /// A narrow window opens a hit on its own page at this location.
    void navigateRequested(const QString &location);
    /// A training round over the hits: a `QuizConfig` as its stored JSON
    /// text (`QuizConfig::decode`), for `startQuiz`.
    void startRoundRequested(const QString &configJson);

private:
    const CatalogQuery &query() const;
    void updateQuery(const CatalogQuery &next);
    void onQueryChanged();
    void onExamChanged();
    void rebuildTopicTree();
    void publishHits();

    QPointer<QObject> _session;
    QPointer<CatalogDataSource> _source;
    BackgroundCatalogResults *_results;
    HitListModel *_hitModel;
    QList<QMetaObject::Connection> _sourceConnections;
    QVariantList _topicTree;
    QHash<QString, bool> _expanded;
    int _expansionRevision = 0;
    bool _wide = false;
    bool _showAll = false;
};

} // namespace lumora
