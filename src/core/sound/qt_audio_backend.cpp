#include "core/sound/qt_audio_backend.h"

#include "core/sound/wav_reader.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPromise>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// A media source that never reports ready or failed must not hold up the music switch.
constexpr int kMusicLoadTimeoutMs = 5000;

/// Completes `promise` once: the first of ready, failure or time-out wins.
template <typename T>
class OneShot {
public:
    OneShot() : _promise(std::make_shared<QPromise<T>>()) { _promise->start(); }
    QFuture<T> future() const { return _promise->future(); }
    bool pending() const { return !*_settled; }
    void succeed(T value) const {
        if (!settle())
            return;
        _promise->addResult(std::move(value));
        _promise->finish();
    }
    void fail(const QString &message) const {
        if (!settle())
            return;
        _promise->setException(std::make_exception_ptr(AudioError(message)));
        _promise->finish();
    }

private:
    bool settle() const {
        if (*_settled)
            return false;
        *_settled = true;
        return true;
    }
    std::shared_ptr<QPromise<T>> _promise;
    std::shared_ptr<bool> _settled = std::make_shared<bool>(false);
};

class QtMusicPlayer final : public MusicPlayer {
public:
    QtMusicPlayer(QString id, std::unique_ptr<QMediaPlayer> player, std::unique_ptr<QAudioOutput> output)
        : _id(std::move(id)), _player(std::move(player)), _output(std::move(output)) {}

    QString playerId() const override { return _id; }
    void setVolume(double volume) override {
        if (_output)
            _output->setVolume(static_cast<float>(volume));
    }
    void resume() override {
        if (_player)
            _player->play();
    }
    void pause() override {
        if (_player)
            _player->pause();
    }
    QFuture<void> release() override {
        _player.reset();
        _output.reset();
        return QtFuture::makeReadyFuture();
    }

private:
    QString _id;
    std::unique_ptr<QMediaPlayer> _player;
    std::unique_ptr<QAudioOutput> _output;
};

} // namespace

QtAudioBackend::QtAudioBackend(QString assetRoot) : _root(std::move(assetRoot)) {}

QtAudioBackend::~QtAudioBackend() = default;

QString QtAudioBackend::assetPath(const QString &asset) const {
    const QString root = _root.endsWith(u'/') ? _root : _root + u'/';
    return root + u"assets/"_s + asset;
}

QUrl QtAudioBackend::assetUrl(const QString &asset) const {
    const QString path = assetPath(asset);
    return path.startsWith(u":/"_s) ? QUrl(u"qrc"_s + path) : QUrl::fromLocalFile(path);
}

QFuture<void> QtAudioBackend::setAudioContext() {
    // The desktop has no audio session to configure: the players mix with
    // other applications on the system's default output and follow it when
    // it changes. A missing output shows when the players are made.
    return QtFuture::makeReadyFuture();
}

QFuture<void> QtAudioBackend::preload(const QString &asset) {
    try {
        _bank->insert(asset, loadWav(assetPath(asset)));
    } catch (const AudioError &error) {
        return audioFailure(QString::fromUtf8(error.what()));
    }
    return QtFuture::makeReadyFuture();
}

QFuture<std::shared_ptr<SoundPlayer>> QtAudioBackend::createSoundPlayer(const QString &playerId) {
    if (QMediaDevices::defaultAudioOutput().isNull())
        return audioFailure<std::shared_ptr<SoundPlayer>>(u"kein Audioausgabegerät gefunden"_s);
    return QtFuture::makeReadyFuture(std::shared_ptr<SoundPlayer>(std::make_shared<SinkSoundPlayer>(playerId, _bank)));
}

QFuture<std::shared_ptr<MusicPlayer>> QtAudioBackend::createMusicPlayer(const QString &playerId, const QString &asset,
                                                                        double volume) {
    // Some media backends abort while building a player's pipeline when
    // there is no output to attach it to, so there is no player without one.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return audioFailure<std::shared_ptr<MusicPlayer>>(u"kein Audioausgabegerät gefunden"_s);
    auto player = std::make_unique<QMediaPlayer>();
    auto output = std::make_unique<QAudioOutput>();
    output->setVolume(static_cast<float>(volume));
    player->setAudioOutput(output.get());
    player->setLoops(QMediaPlayer::Infinite);

    OneShot<std::shared_ptr<MusicPlayer>> ready;
    QMediaPlayer *raw = player.get();
    // The player is handed out only once its source has loaded; until then
    // the lambdas below own it through this holder.
    auto holder = std::make_shared<std::unique_ptr<QtMusicPlayer>>(
        std::make_unique<QtMusicPlayer>(playerId, std::move(player), std::move(output)));
    const QUrl url = assetUrl(asset);
    // A player that never loaded is deleted after its signal has returned.
    auto fail = [ready, holder](const QString &message) {
        ready.fail(message);
        QTimer::singleShot(0, [holder] { holder->reset(); });
    };
    auto settle = [raw, ready, holder, url, fail] {
        if (!ready.pending() || !*holder)
            return;
        switch (raw->mediaStatus()) {
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferedMedia:
        case QMediaPlayer::BufferingMedia:
            ready.succeed(std::shared_ptr<MusicPlayer>(std::move(*holder)));
            break;
        case QMediaPlayer::InvalidMedia:
            fail(u"Datei nicht abspielbar: "_s + url.toString());
            break;
        default:
            break;
        }
    };
    QObject::connect(raw, &QMediaPlayer::mediaStatusChanged, raw, settle);
    QObject::connect(raw, &QMediaPlayer::errorOccurred, raw, [raw, fail](QMediaPlayer::Error, const QString &message) {
        fail(message.isEmpty() ? raw->errorString() : message);
    });
    QTimer::singleShot(kMusicLoadTimeoutMs, raw, [fail, url] { fail(u"Zeitüberschreitung beim Laden von "_s + url.toString()); });
    raw->setSource(url);
    settle();
    return ready.future();
}

} // namespace lumora
