#pragma once

#include "data/db/app_database.h"
#include "features/shop/domain/cosmetic.h"
#include "features/shop/domain/outfit.h"

#include <QFuture>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace lumora {

/// Owns the equipped outfit for the running session. It starts from the
/// outfit the boot loaded, stores every change the learner makes, and keeps
/// the outfit to items the learner owns: when the owned set loses an equipped
/// item, that slot goes back to its default and the outfit is stored again.
class OutfitController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString avatarId READ avatarId NOTIFY outfitChanged)
    Q_PROPERTY(QString garmentId READ garmentId NOTIFY outfitChanged)

public:
    /// Starts from the boot's outfit; writes nothing.
    OutfitController(db::AppDatabase &database, Outfit initial, QObject *parent = nullptr);

    /// The stored outfit as the learner may wear it: rows of unknown slots
    /// are ignored, unknown or foreign items and items no longer owned give
    /// the slot's default. Reads only; a replaced item is not written back.
    static Outfit load(db::Db &db);

    const Outfit &outfit() const { return _outfit; }
    QString avatarId() const { return _outfit.id(Slot::avatar); }
    QString garmentId() const { return _outfit.id(Slot::garment); }

    /// Makes `outfit` current at once and stores it; the future carries the
    /// write's error, and a failed write keeps the new outfit in memory.
    QFuture<void> save(const Outfit &outfit);
    /// Puts the cosmetic into its slot and saves the result.
    QFuture<void> equip(const Cosmetic &cosmetic);

    /// The learner's current owned set (free cosmetics included), as the
    /// watched inventory delivers it. Until the first call the outfit is not
    /// restricted, since ownership is not known yet.
    void setOwnedItems(const QSet<QString> &owned);

signals:
    void outfitChanged();

private:
    /// One upsert per slot, in slot order, in one transaction, so a reader
    /// never sees one slot of the old outfit beside one of the new.
    QFuture<void> persist(const Outfit &outfit);
    void replace(const Outfit &outfit);

    db::AppDatabase &_database;
    Outfit _outfit;
    std::optional<QSet<QString>> _owned;
};

} // namespace lumora
