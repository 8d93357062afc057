/*
 * Exposes catalog hits to QML as list rows, building each row's texts from its question, status
 * and favourite flag through catalogtexts whenever a role is read. setHits decides between
 * refreshing the existing rows in place and resetting the whole model. setSelectedId marks one row
 * by question id and repaints only the rows whose selection changes. The catalog the hits came
 * from is kept next to them because the meta line needs it for hitMeta.
 */
#include "features/catalog/ui/hit_list_model.h"

#include "features/catalog/ui/catalog_screen_texts.h"

namespace lumora {

HitListModel::HitListModel(QObject *parent) : QAbstractListModel(parent) {}

void HitListModel::setHits(std::shared_ptr<const Catalog> catalog, QList<CatalogHit> hits) {
    // Rows count as the same when the catalog object is identical and each position holds the same
    // question pointer; status and favourite may still differ.
    const bool sameRows = catalog == _catalog && hits.size() == _hits.size()
                          && std::equal(hits.begin(), hits.end(), _hits.begin(), [](const CatalogHit &a, const CatalogHit &b) {
                                 return a.question == b.question;
                             });
    if (sameRows) {
        // Nothing changed at all. This also covers two empty lists, so index(-1) is never passed
        // to dataChanged below.
        if (hits == _hits)
            return;
        _hits = std::move(hits);
        // Same questions with other flags: a dataChanged over every row keeps the view's scroll
        // position, which a reset would lose.
        emit dataChanged(index(0), index(int(_hits.size()) - 1));
        return;
    }
    // A different catalog, length or question order gets a full reset.
    beginResetModel();
    _catalog = std::move(catalog);
    _hits = std::move(hits);
    endResetModel();
}

void HitListModel::setSelectedId(const QString &id) {
    if (id == _selectedId)
        return;
    // Only the row losing and the row gaining the selection are refreshed, found by scanning all
    // rows; an empty id clears the selection and repaints just the previous row.
    const QString previous = std::exchange(_selectedId, id);
    for (int row = 0; row < _hits.size(); ++row) {
        const QString &rowId = _hits.at(row).question->id;
        if (rowId == previous || rowId == id)
            emit dataChanged(index(row), index(row), {SelectedRole});
    }
}

int HitListModel::rowCount(const QModelIndex &parent) const {
    // A flat list: only the invalid root index has children.
    return parent.isValid() ? 0 : int(_hits.size());
}

QVariant HitListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= _hits.size())
        return {};
    const CatalogHit &hit = _hits.at(index.row());
    const Question &q = *hit.question;
    switch (role) {
    case QuestionIdRole: return q.id;
    case PromptRole: return q.prompt;
    case MetaRole: return catalogtexts::hitMeta(*_catalog, q);
    case AccessibleRole: return catalogtexts::hitAccessible(q, hit.status, hit.favorite);
    case StatusIconRole: return catalogtexts::statusIcon(hit.status);
    case StatusToneRole: return catalogtexts::statusTone(hit.status);
    case FavoriteRole: return hit.favorite;
    case NeedsReviewRole: return q.needsReview();
    // An empty selected id selects nothing, not even a question whose own id is empty.
    case SelectedRole: return !_selectedId.isEmpty() && q.id == _selectedId;
    default: return {};
    }
}

QHash<int, QByteArray> HitListModel::roleNames() const {
    return {{QuestionIdRole, "questionId"},   {PromptRole, "prompt"},         {MetaRole, "meta"},
            {AccessibleRole, "accessible"},   {StatusIconRole, "statusIcon"}, {StatusToneRole, "statusTone"},
            {FavoriteRole, "favorite"},       {NeedsReviewRole, "needsReview"}, {SelectedRole, "selected"}};
}

} // namespace lumora
