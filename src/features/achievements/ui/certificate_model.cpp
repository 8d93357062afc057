/*
 * Backs the certificate dialog. It rebuilds a CertificateView whenever the achievement id, the
 * unlock time, the avatar or the exam area changes, and it runs the share flow. share grabs the
 * certificate item as an image in the background. pictureReady encodes it as PNG and asks the UI
 * for a place to save it. The UI then answers with saveTo, saveUnavailable or cancelSave. Each of
 * these fills the clipboard and ends in finishShare, which releases the picture and emits a
 * message. The `_sharing` flag blocks a second share while one runs and makes late answers return
 * early.
 */
#include "certificate_model.h"

#include "app/session/app_session.h"
#include "core/design/painters/seal_art.h"
#include "core/util/private_files.h"
#include "features/catalog/domain/catalog.h"
#include "features/shop/domain/cosmetics.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace certificate_share {

QString saved(const QString &path) {
    return u"Urkunde gespeichert: "_s + QDir::toNativeSeparators(path) +
           u". Text und Bild liegen in der Zwischenablage."_s;
}

// `reason` is either the system error text from writeAtomically or a fixed explanation from
// saveTo.
QString notSaved(const QString &reason) {
    return u"Die Urkunde konnte nicht gespeichert werden ("_s + reason +
           u"). Text und Bild liegen in der Zwischenablage."_s;
}

QString copiedOnly() { return u"Nicht gespeichert. Text und Bild liegen in der Zwischenablage."_s; }
QString textOnly() { return u"Das Bild ließ sich nicht erstellen. Der Text liegt in der Zwischenablage."_s; }
QString noDialog() {
    return u"Der Dialog zum Speichern ließ sich nicht öffnen. Der Text liegt in der Zwischenablage."_s;
}

QUrl folderUrl(const QString &folder) { return QUrl::fromLocalFile(folder); }

QUrl fileUrl(const QString &folder, const QString &fileName) {
    return QUrl::fromLocalFile(QDir(folder).filePath(fileName));
}

// Returns nothing on success. A nonzero error code from writePrivateFile becomes a readable system
// message.
std::optional<QString> writeAtomically(const QString &path, const QByteArray &png) {
    if (const int error = privatefiles::writePrivateFile(path, png))
        return qt_error_string(error);
    return std::nullopt;
}

} // namespace certificate_share

namespace {

QTimeZone deviceZone() {
    const QTimeZone system = QTimeZone::systemTimeZone();
    return system.isValid() ? system : QTimeZone("Europe/Vienna");
}

} // namespace

CertificateModel::CertificateModel(QObject *parent) : QObject(parent) {}

CertificateModel::~CertificateModel() = default;

QObject *CertificateModel::sessionObject() const { return _session; }

void CertificateModel::setSessionObject(QObject *object) {
    // qobject_cast gives null for any object that is not a session, which counts as clearing the
    // session.
    auto *session = qobject_cast<AppSession *>(object);
    if (session == _session)
        return;
    for (const QMetaObject::Connection &c : std::as_const(_connections))
        disconnect(c);
    _connections.clear();
    _session = session;
    if (_session) {
        // A new outfit can change the avatar, and so the name on the certificate. A new exam area
        // changes the subject in the brand line.
        const auto again = [this] { recompute(); };
        _connections << connect(_session->outfit(), &OutfitController::outfitChanged, this, again)
                     << connect(_session, &AppSession::examAreaChanged, this, again);
    }
    recompute();
    emit sessionChanged();
}

void CertificateModel::setAchievementId(const QString &id) {
    if (id == _achievementId)
        return;
    _achievementId = id;
    recompute();
}

void CertificateModel::setUnlockedAt(const QDateTime &at) {
    if (at == _unlockedAt)
        return;
    _unlockedAt = at;
    recompute();
}

void CertificateModel::recompute() {
    // The view is cleared first. Without a session or with an unknown id it stays empty, and share
    // then returns at once.
    _view.reset();
    const AchievementDef *def = achievementById(_achievementId);
    if (_session && def) {
        const Cosmetic *avatar = cosmeticById(_session->outfit()->avatarId());
        std::optional<QString> subject;
        const QString areaId = _session->examAreaId();
        // Uses the label of the area whose id matches the session's exam area. An empty area id
        // matches nothing, so the brand line stays without a subject.
        for (const Area &area : _session->boot().catalog->areas())
            if (!areaId.isEmpty() && area.id == areaId)
                subject = area.label;
        // An unlock time that was never set or is invalid falls back to the current time of the
        // session clock.
        const Instant at = _unlockedAt.isValid() ? Instant::fromDateTime(_unlockedAt) : _session->clock().now();
        // When the avatar id names no cosmetic, the name is left empty.
        _view = achievement_views::certificate(*def, avatar ? avatar->name : QString(), subject, at, deviceZone(),
                                               _session->boot().economy.rewards.achievement);
    }
    emit changed();
}

QString CertificateModel::shareLabel() const { return u"Teilen"_s; }
QString CertificateModel::shareSpoken() const { return u"Urkunde teilen"_s; }
QString CertificateModel::continueLabel() const { return u"Weiterlernen"_s; }
QString CertificateModel::closeLabel() const { return u"Schließen"_s; }
QString CertificateModel::dialogTitle() const { return u"Urkunde speichern"_s; }
QString CertificateModel::saveLabel() const { return u"Speichern"_s; }
QString CertificateModel::serifFamily() const { return sealFamily(); }

void CertificateModel::setSaveFolder(const QString &folder) {
    if (folder == _saveFolder)
        return;
    _saveFolder = folder;
    emit saveFolderChanged();
}

QString CertificateModel::defaultFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the platform reports no pictures folder.
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

void CertificateModel::setSharing(bool sharing) {
    if (sharing == _sharing)
        return;
    _sharing = sharing;
    emit sharingChanged();
}

void CertificateModel::share(QQuickItem *certificate) {
    // Returns while a share is running or while no certificate is built.
    if (_sharing || !_view)
        return;
    setSharing(true);
    _picture = {};
    _png.clear();
    // The item size is scaled by pixelRatio to get a sharper picture. A missing item or an empty
    // size means no grab is made, and the flow goes straight to text only.
    const QSize size = certificate ? (certificate->size() * pixelRatio).toSize() : QSize();
    _grab = certificate && !size.isEmpty() ? certificate->grabToImage(size) : QSharedPointer<QQuickItemGrabResult>();
    if (!_grab) {
        pictureReady({});
        return;
    }
    // The result arrives later. _grab keeps the result object alive until then.
    connect(_grab.data(), &QQuickItemGrabResult::ready, this, [this] {
        // The grab result lives on until the next share: it is the sender here.
        pictureReady(_grab->image());
    });
}

void CertificateModel::pictureReady(const QImage &image) {
    if (!image.isNull()) {
        // Encodes into _png. _picture is set only when encoding succeeds, so the image and the PNG
        // bytes put on the clipboard always match; a failed encode clears the bytes and leads to
        // text only.
        QBuffer buffer(&_png);
        buffer.open(QIODevice::WriteOnly);
        if (image.save(&buffer, "PNG"))
            _picture = image;
        else
            _png.clear();
    }
    if (_png.isEmpty()) {
        // No picture: the text alone is handed on.
        toClipboard(false);
        finishShare(certificate_share::textOnly());
        return;
    }
    // An empty save folder falls back to the default. mkpath creates the folder so the save dialog
    // can open in a folder that exists.
    const QString folder = _saveFolder.isEmpty() ? defaultFolder() : _saveFolder;
    QDir().mkpath(folder);
    // _sharing stays true until the UI calls saveTo, saveUnavailable or cancelSave.
    emit saveLocationNeeded(certificate_share::folderUrl(folder), certificate_share::fileUrl(folder, fileName()));
}

void CertificateModel::saveTo(const QUrl &location) {
    if (!_sharing || _png.isEmpty())
        return;
    // The clipboard is filled before writing, so text and picture are there even when the write
    // fails. The messages rely on this.
    toClipboard(true);
    // A location that is not a local file, such as a remote URL, is never written; the share ends
    // with a "not saved" message.
    if (!location.isLocalFile()) {
        finishShare(certificate_share::notSaved(u"kein Ort auf diesem Rechner"_s));
        return;
    }
    const QString path = location.toLocalFile();
    const std::optional<QString> failure = certificate_share::writeAtomically(path, _png);
    finishShare(failure ? certificate_share::notSaved(*failure) : certificate_share::saved(path));
}

void CertificateModel::saveUnavailable() {
    if (!_sharing)
        return;
    // Only text goes on the clipboard here, which matches the noDialog message.
    toClipboard(false);
    finishShare(certificate_share::noDialog());
}

void CertificateModel::cancelSave() {
    if (!_sharing)
        return;
    // The picture is copied only when PNG bytes exist, and the message is chosen by the same test.
    if (!_png.isEmpty())
        toClipboard(true);
    finishShare(_png.isEmpty() ? certificate_share::textOnly() : certificate_share::copiedOnly());
}

void CertificateModel::toClipboard(bool withPicture) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // QClipboard takes ownership of the mime data. Offering both the image and the raw PNG bytes
    // lets a receiving app use either one.
    auto *data = new QMimeData;
    data->setText(shareText());
    if (withPicture && !_picture.isNull()) {
        data->setImageData(_picture);
        data->setData(u"image/png"_s, _png);
    }
    clipboard->setMimeData(data);
}

void CertificateModel::finishShare(const QString &text) {
    // The rendered picture is released as soon as it has been handed on.
    _picture = {};
    _png.clear();
    // Sharing is cleared before the message goes out, so a handler of message can already start
    // the next share.
    setSharing(false);
    emit message(text);
}

} // namespace lumora
