#pragma once

#include "features/achievements/domain/achievement_views.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QUrl>
#include <QtQml/qqml.h>

#include <QQuickItem>
class QQuickItemGrabResult;

namespace lumora {

class AppSession;

/// The certificate of one unlocked achievement: every text of the framed
/// document (the name of the equipped avatar, the chosen subject, the
/// date), and handing it on the desktop way: the certificate rendered at
/// three times its size, saved where the learner picks (the pictures folder
/// offered first) without leaving a partial file, and the share text with
/// the picture on the clipboard.
class CertificateModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(QString achievementId READ achievementId WRITE setAchievementId NOTIFY changed)
    Q_PROPERTY(QDateTime unlockedAt READ unlockedAt WRITE setUnlockedAt NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(QString brandLine READ brandLine NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString confirmation READ confirmation NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString phrase READ phrase NOTIFY changed)
    Q_PROPERTY(bool hasFigure READ hasFigure NOTIFY changed)
    Q_PROPERTY(QString figure READ figure NOTIFY changed)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    Q_PROPERTY(QString quotedTitle READ quotedTitle NOTIFY changed)
    Q_PROPERTY(QString placeLine READ placeLine NOTIFY changed)
    Q_PROPERTY(QString signature READ signature NOTIFY changed)
    Q_PROPERTY(QString rewardLine READ rewardLine NOTIFY changed)
    Q_PROPERTY(QString shareText READ shareText NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    /// A share runs: "Teilen" is disabled and a second press does nothing.
    Q_PROPERTY(bool sharing READ sharing NOTIFY sharingChanged)
    Q_PROPERTY(QString shareLabel READ shareLabel CONSTANT)
    Q_PROPERTY(QString shareSpoken READ shareSpoken CONSTANT)
    Q_PROPERTY(QString continueLabel READ continueLabel CONSTANT)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)
    Q_PROPERTY(QString dialogTitle READ dialogTitle CONSTANT)
    /// The save dialog's accept button.
    Q_PROPERTY(QString saveLabel READ saveLabel CONSTANT)
    /// The serif face of the "§" in the certificate's rule.
    Q_PROPERTY(QString serifFamily READ serifFamily CONSTANT)
    /// Where the save dialog opens; empty for the user's pictures folder.
    Q_PROPERTY(QString saveFolder READ saveFolder WRITE setSaveFolder NOTIFY saveFolderChanged)

public:
    /// The picture's scale over the certificate's logical size.
    static constexpr qreal pixelRatio = 3.0;

    explicit CertificateModel(QObject *parent = nullptr);
    ~CertificateModel() override;

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    QString achievementId() const { return _achievementId; }
    void setAchievementId(const QString &id);
    QDateTime unlockedAt() const { return _unlockedAt; }
    void setUnlockedAt(const QDateTime &at);

    bool valid() const { return _view.has_value(); }
    QString brandLine() const { return _view ? _view->brandLine : QString(); }
    QString heading() const { return _view ? _view->heading : QString(); }
    QString confirmation() const { return _view ? _view->confirmation : QString(); }
    QString name() const { return _view ? _view->name : QString(); }
    QString phrase() const { return _view ? _view->phrase : QString(); }
    bool hasFigure() const { return _view && _view->figure; }
    QString figure() const { return _view ? _view->figure.value_or(QString()) : QString(); }
    QString unit() const { return _view ? _view->unit : QString(); }
    QString quotedTitle() const { return _view ? _view->quotedTitle : QString(); }
    QString placeLine() const { return _view ? _view->placeLine : QString(); }
    QString signature() const { return _view ? _view->signature : QString(); }
    QString rewardLine() const { return _view ? _view->rewardLine : QString(); }
    QString shareText() const { return _view ? _view->shareText : QString(); }
    QString fileName() const { return _view ? _view->fileName : QString(); }
    bool sharing() const { return _sharing; }
    QString shareLabel() const;
    QString shareSpoken() const;
    QString continueLabel() const;
    QString closeLabel() const;
    QString dialogTitle() const;
    QString saveLabel() const;
    QString serifFamily() const;
    QString saveFolder() const { return _saveFolder; }
    void setSaveFolder(const QString &folder);

    /// "Teilen": renders `certificate` and asks for a place to save it
    /// (`saveLocationNeeded`); without a picture the text alone goes to the
    /// clipboard. Does nothing while a share runs.
    Q_INVOKABLE void share(QQuickItem *certificate);
    /// The place was chosen in the dialog (a file URL).
    Q_INVOKABLE void saveTo(const QUrl &location);
    /// The dialog was dismissed: nothing is saved, the clipboard still gets text and picture.
    Q_INVOKABLE void cancelSave();
    /// The dialog could not be shown: the text alone is handed on.
    Q_INVOKABLE void saveUnavailable();

    /// The folder the save dialog opens in: the user's pictures folder.
    static QString defaultFolder();

signals:
    void sessionChanged();
    void changed();
    void sharingChanged();
    void saveFolderChanged();
    /// Ask the learner where to save: open the dialog in `folder` with the
    /// suggested `file` in it, both file URLs.
    void saveLocationNeeded(const QUrl &folder, const QUrl &file);
    /// A short snack bar.
    void message(const QString &text);

private:
    void recompute();
    void pictureReady(const QImage &image);
    void toClipboard(bool withPicture);
    void finishShare(const QString &text);
    void setSharing(bool sharing);

    QPointer<AppSession> _session;
    QList<QMetaObject::Connection> _connections;
    QString _achievementId;
    QString _saveFolder;
    QDateTime _unlockedAt;
    std::optional<CertificateView> _view;
    bool _sharing = false;
    QSharedPointer<QQuickItemGrabResult> _grab;
    QImage _picture;
    QByteArray _png;
};

namespace certificate_share {

/// The snack bars of handing a certificate on.
QString saved(const QString &path);
QString notSaved(const QString &reason);
QString copiedOnly();
QString textOnly();
QString noDialog();

/// The save dialog's start folder and suggested file as file URLs; any
/// character of a folder's name ("#", "?", "%") stays part of its path.
QUrl folderUrl(const QString &folder);
QUrl fileUrl(const QString &folder, const QString &fileName);

/// Writes `png` to `path`, readable by the user alone, through a temporary
/// file in the same folder that replaces the target only once it is
/// complete. A symbolic link at `path` is replaced, never followed. On
/// failure nothing is left behind and the reason is returned.
std::optional<QString> writeAtomically(const QString &path, const QByteArray &png);

} // namespace certificate_share

} // namespace lumora
