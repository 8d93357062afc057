/*
 * Holds the state that every avatar item shares. Each setter ignores a value equal to the current
 * one, stores a new one and signals it, and calls the virtual hooks that subclasses implement. The
 * outfit comes from the explicit avatar id or from the engine's equipped outfit, and a change to
 * it asks the subclass for a picture. Pictures come from the shared cache through one future
 * watcher, whose completion reaches takePicture. Nothing is looked up, labelled or requested
 * before componentComplete, which attaches the theme, finds the equipped outfit and makes the
 * first request.
 */
#include "avatar_item_base.h"
#include "equipped_outfit.h"

#include "features/avatar/render/avatar_image_cache.h"

#include <QQmlEngine>

namespace lumora {

AvatarItemBase::AvatarItemBase(QQuickItem *parent)
    : QQuickPaintedItem(parent), _backdropColour([this] { applyBackdropColour(); })
{
    // Every loaded picture that arrives later ends here. It is paired with the outfit that is
    // current when it arrives.
    connect(&_watcher, &QFutureWatcher<QImage>::finished, this,
            [this] { takePicture(avatarSceneOf(_outfit, _watcher.future())); });
}

void AvatarItemBase::setAvatarId(const QString &id)
{
    if (id == _avatarId)
        return;
    _avatarId = id;
    emit avatarIdChanged();
    updateOutfit();
}

Outfit AvatarItemBase::drawnOutfit() const
{
    // An explicit id wins. Otherwise the equipped avatar's id is used, or an empty one when no
    // equipped outfit has been found, as before completion.
    const QString id = !_avatarId.isEmpty() ? _avatarId : _equipped ? _equipped->avatarId() : QString();
    return Outfit({{Slot::avatar, id}});
}

void AvatarItemBase::updateOutfit()
{
    const Outfit outfit = drawnOutfit();
    // Comparing outfits means a change to the equipped avatar that an explicit id hides requests
    // no new picture.
    if (outfit == _outfit)
        return;
    _outfit = outfit;
    requestPicture();
}

void AvatarItemBase::setMood(qml::CharacterMoodQml::Mood mood)
{
    if (mood == _mood)
        return;
    _mood = mood;
    moodChange();
    emit moodChanged();
    // The default label is built from the mood, so it changes only while no explicit label is set.
    if (!_semanticLabel) {
        emit semanticLabelChanged();
        updateAccessible();
    }
    update();
}

void AvatarItemBase::setReducedMotion(bool reduced)
{
    if (reduced == _reducedMotion)
        return;
    _reducedMotion = reduced;
    emit reducedMotionChanged();
    reducedMotionChange();
}

QString AvatarItemBase::semanticLabel() const
{
    return _semanticLabel ? *_semanticLabel : avatarSemanticLabel(qml::CharacterMoodQml::toMood(_mood));
}

void AvatarItemBase::setSemanticLabel(const QString &label)
{
    // An unset optional never equals a label. Setting a label for the first time therefore always
    // stores it, even text that equals the default.
    if (_semanticLabel == label)
        return;
    _semanticLabel = label;
    emit semanticLabelChanged();
    updateAccessible();
}

void AvatarItemBase::resetSemanticLabel()
{
    if (!_semanticLabel)
        return;
    _semanticLabel.reset();
    emit semanticLabelChanged();
    updateAccessible();
}

void AvatarItemBase::setBackdropColor(const QColor &colour)
{
    // Setting the same explicit colour again does nothing. Setting an explicit colour equal to the
    // theme's still switches the source to explicit and signals.
    if (_backdropColour.isExplicit() && backdropColor() == colour)
        return;
    _backdropColour.setExplicit(colour);
    applyBackdropColour();
}

void AvatarItemBase::resetBackdropColor()
{
    // Resetting always signals, even when the colour already followed the theme.
    _backdropColour.setExplicit(std::nullopt);
    applyBackdropColour();
}

void AvatarItemBase::applyBackdropColour()
{
    backdropColourChange();
    emit backdropColorChanged();
    update();
}

void AvatarItemBase::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // The theme can only be found once the item belongs to a QML engine.
    _backdropColour.attach(this);
    if (!_equipped) {
        // The lookup happens once. The QPointer clears if the equipped outfit is destroyed, after
        // which drawnOutfit falls back to an empty id.
        _equipped = EquippedOutfit::of(qmlEngine(this));
        if (_equipped)
            connect(_equipped, &EquippedOutfit::avatarIdChanged, this, &AvatarItemBase::updateOutfit);
    }
    // The items load no picture before completion; the request below does.
    _outfit = drawnOutfit();
    // Subclasses get their backdrop colour once here, because the theme was unreachable before
    // attach.
    backdropColourChange();
    updateAccessible();
    requestPicture();
}

bool AvatarItemBase::fetchPicture(const AvatarArt &art, std::optional<int> width)
{
    // Setting a new future replaces the watched one, so an earlier request that is still loading
    // no longer reaches takePicture.
    _watcher.setFuture(AvatarImageCache::shared().picture(art, width));
    if (!_watcher.isFinished())
        return false;
    takePicture(avatarSceneOf(_outfit, _watcher.future()));
    return true;
}

void AvatarItemBase::updateAccessible()
{
    // The attached Accessible object is reached through the item's QML context, which exists only
    // after completion.
    if (isComponentComplete())
        setAccessibleImage(this, semanticLabel());
}

} // namespace lumora
