#include "core/sound/qt_audio_backend.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPromise>
#include <QSoundEffect>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// A source that never reports ready or failed must not hold up the start.
// Per attempt; a sound that loads at all is ready in milliseconds.
constexpr int kLoadTimeoutMs = 2000;
constexpr int kLoadAttempts = 3;
constexpr int kMusicLoadTimeoutMs = 5000;

template <typename T>
QFuture<T> failed(const QString &message) {
    QPromise<T> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(AudioError(message)));
    promise.finish();
    return promise.future();
}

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

class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer(QString id, std::function<QUrl(const QString &)> urlOf)
        : _id(std::move(id)), _urlOf(std::move(urlOf)), _effect(std::make_unique<QSoundEffect>()) {}

    QString playerId() const override { return _id; }

    QFuture<void> stop() override {
        if (_effect)
            _effect->stop();
        return QtFuture::makeReadyFuture();
    }

    QFuture<void> play(const QString &asset, double volume) override {
        if (!_effect)
            return failed<void>(u"Player "_s + _id + u" ist freigegeben"_s);
        const QUrl url = _urlOf(asset);
        if (_effect->source() != url)
            _effect->setSource(url);
        if (_effect->status() == QSoundEffect::Error)
            return failed<void>(u"Datei nicht lesbar: "_s + url.toString());
        _effect->setVolume(static_cast<float>(volume));
        // While the cached sample is being attached, QSoundEffect queues the play.
        _effect->play();
        return QtFuture::makeReadyFuture();
    }

    QFuture<void> release() override {
        _effect.reset();
        return QtFuture::makeReadyFuture();
    }

private:
    QString _id;
    std::function<QUrl(const QString &)> _urlOf;
    std::unique_ptr<QSoundEffect> _effect;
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

QUrl QtAudioBackend::assetUrl(const QString &asset) const {
    const QString root = _root.endsWith(u'/') ? _root : _root + u'/';
    const QString path = root + u"assets/"_s + asset;
    QUrl url = path.startsWith(u":/"_s) ? QUrl(u"qrc"_s + path) : QUrl::fromLocalFile(path);
    // After a stuck load the effect lives under a URL of its own.
    if (const int round = _loadRounds.value(asset); round > 0)
        url.setQuery(u"load="_s + QString::number(round));
    return url;
}

QFuture<void> QtAudioBackend::setAudioContext() {
    // The desktop has no audio session to configure: effects mix with other
    // applications on the system's default output. What can fail is that there
    // is no output at all.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return failed<void>(u"kein Audioausgabegerät gefunden"_s);
    return QtFuture::makeReadyFuture();
}

QFuture<void> QtAudioBackend::preload(const QString &asset) {
    OneShot<int> loaded;
    // Qt's sample cache can, on a busy machine, leave a sample loading for
    // good, and every effect of that URL then waits on it. A load that is not
    // done in time therefore starts again under a URL of its own, which the
    // players take from then on.
    auto attempt = std::make_shared<std::function<void(int)>>();
    *attempt = [this, asset, loaded, self = std::weak_ptr(attempt)](int number) {
        const QUrl url = assetUrl(asset);
        auto effect = std::make_shared<QSoundEffect>();
        if (std::shared_ptr<QSoundEffect> stuck = _cache.take(asset))
            QTimer::singleShot(0, [stuck] {}); // goes once its own time-out has returned
        _cache.insert(asset, effect);
        auto check = [effect = effect.get(), loaded, url] {
            if (effect->status() == QSoundEffect::Ready)
                loaded.succeed(0);
            else if (effect->status() == QSoundEffect::Error)
                loaded.fail(u"Datei nicht lesbar: "_s + url.toString());
        };
        QObject::connect(effect.get(), &QSoundEffect::statusChanged, effect.get(), check);
        QTimer::singleShot(kLoadTimeoutMs, effect.get(), [this, asset, url, number, loaded, again = self.lock()] {
            if (!loaded.pending())
                return;
            if (number == kLoadAttempts) {
                loaded.fail(u"Zeitüberschreitung beim Laden von "_s + url.adjusted(QUrl::RemoveQuery).toString());
                return;
            }
            _loadRounds.insert(asset, number);
            (*again)(number + 1);
        });
        effect->setSource(url);
        check();
    };
    (*attempt)(1);
    return loaded.future().then([](int) {});
}

QFuture<std::shared_ptr<SoundPlayer>> QtAudioBackend::createSoundPlayer(const QString &playerId) {
    auto player = std::make_shared<QtSoundPlayer>(playerId, [this](const QString &asset) { return assetUrl(asset); });
    return QtFuture::makeReadyFuture(std::shared_ptr<SoundPlayer>(std::move(player)));
}

QFuture<std::shared_ptr<MusicPlayer>> QtAudioBackend::createMusicPlayer(const QString &playerId, const QString &asset,
                                                                        double volume) {
    // Some media backends abort while building a player's pipeline when
    // there is no output to attach it to, so there is no player without one.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return failed<std::shared_ptr<MusicPlayer>>(u"kein Audioausgabegerät gefunden"_s);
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
