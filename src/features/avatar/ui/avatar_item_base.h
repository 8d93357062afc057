#pragma once

#include "avatar_item_support.h"
#include "character_mood_qml.h"

#include "features/avatar/render/avatar_scene.h"
#include "features/shop/domain/outfit.h"

#include <QFutureWatcher>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

#include <optional>

namespace lumora {

/// What every avatar item shares: the avatar and its mood, the accessible
/// text, the backdrop colour, reduced motion and the loading of the figure's
/// picture. The items themselves decide how they move, which picture size
/// they ask for and what they do with it.
class EquippedOutfit;

class AvatarItemBase : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    /// The avatar to show; empty: the one the learner wears (`EquippedOutfit`);
    /// an unknown id shows the default avatar.
    Q_PROPERTY(QString avatarId READ avatarId WRITE setAvatarId NOTIFY avatarIdChanged)
    Q_PROPERTY(lumora::qml::CharacterMoodQml::Mood mood READ mood WRITE setMood NOTIFY moodChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion WRITE setReducedMotion NOTIFY reducedMotionChanged)
    /// The accessible text; reset: "Dein Avatar " and the mood's label.
    Q_PROPERTY(QString semanticLabel READ semanticLabel WRITE setSemanticLabel RESET resetSemanticLabel NOTIFY
                   semanticLabelChanged)
    /// The backdrop colour; reset: the theme's stage backdrop.
    Q_PROPERTY(QColor backdropColor READ backdropColor WRITE setBackdropColor RESET resetBackdropColor NOTIFY
                   backdropColorChanged)

public:
    explicit AvatarItemBase(QQuickItem *parent = nullptr);

    QString avatarId() const { return _avatarId; }
    void setAvatarId(const QString &id);
    qml::CharacterMoodQml::Mood mood() const { return _mood; }
    void setMood(qml::CharacterMoodQml::Mood mood);
    bool reducedMotion() const { return _reducedMotion; }
    void setReducedMotion(bool reduced);
    QString semanticLabel() const;
    void setSemanticLabel(const QString &label);
    void resetSemanticLabel();
    QColor backdropColor() const { return _backdropColour.colour(); }
    void setBackdropColor(const QColor &colour);
    void resetBackdropColor();

    /// The outfit drawn: the given avatar, else the equipped one.
    const Outfit &outfit() const { return _outfit; }

signals:
    void avatarIdChanged();
    void moodChanged();
    void reducedMotionChanged();
    void semanticLabelChanged();
    void backdropColorChanged();

protected:
    void componentComplete() override;

    /// The mood has just been set, before `moodChanged` goes out.
    virtual void moodChange() {}
    /// Reduced motion has just been switched and `reducedMotionChanged` sent.
    virtual void reducedMotionChange() = 0;
    /// The backdrop colour is now another one, before `backdropColorChanged`.
    virtual void backdropColourChange() {}
    /// Asks for the outfit's picture in the size the item needs; called when
    /// the avatar changes and once the component is complete.
    virtual void requestPicture() = 0;
    /// A requested picture has arrived: the scene to draw, or none when the
    /// picture failed.
    virtual void takePicture(std::optional<AvatarScene> scene) = 0;

    /// Loads `art` at `width` (none: full size) from the shared cache. When it
    /// is there already it is handed to `takePicture` at once and true comes
    /// back; otherwise `takePicture` follows once it has been decoded.
    bool fetchPicture(const AvatarArt &art, std::optional<int> width);

private:
    Outfit drawnOutfit() const;
    /// Takes the outfit to draw from the given or the equipped avatar.
    void updateOutfit();
    void applyBackdropColour();
    void updateAccessible();

    QString _avatarId;
    QPointer<EquippedOutfit> _equipped;
    Outfit _outfit;
    qml::CharacterMoodQml::Mood _mood = qml::CharacterMoodQml::Idle;
    bool _reducedMotion = false;
    std::optional<QString> _semanticLabel;
    BackdropColourSource _backdropColour;
    QFutureWatcher<QImage> _watcher;
};

} // namespace lumora
