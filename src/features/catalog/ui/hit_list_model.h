#pragma once

#include "features/catalog/application/catalog_query.h"

#include <QAbstractListModel>

#include <memory>

namespace lumora {

/// The rows of the browser's hit list: texts and flags of one `CatalogHit`
/// each, in result order, plus which row is selected in the wide layout.
class HitListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        QuestionIdRole = Qt::UserRole + 1,
        PromptRole,
        MetaRole,
        AccessibleRole,
        StatusIconRole,
        StatusToneRole,
        FavoriteRole,
        NeedsReviewRole,
        SelectedRole,
    };

    explicit HitListModel(QObject *parent = nullptr);

    /// Replaces the rows; the same ids in the same order only refresh the
    /// rows, so the list keeps its scroll position when progress changes.
    void setHits(std::shared_ptr<const Catalog> catalog, QList<CatalogHit> hits);
    void setSelectedId(const QString &id);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::shared_ptr<const Catalog> _catalog;
    QList<CatalogHit> _hits;
    QString _selectedId;
};

} // namespace lumora
