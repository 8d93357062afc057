/*
 * Tests the single-instance guard. A lock file in the data folder decides which launch owns the
 * store, and a local socket in a per-user folder carries the request to come forward. Each case
 * runs one side in this process and the other in a holder process driven through Holder, whose
 * printed lines are read back with next(). IdleFlood opens raw connections to test the bound on
 * clients, and raw sockets test the peer check. Every case has its own runtime and temporary
 * folders set through the environment, so socket paths never collide between cases.
 */
#include "app/instance/single_instance.h"

#include "support/event_wait.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

using namespace lumora;
using lumora::test::ScopedEnv;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The inode of the path itself, not of a link target, or 0 when the path does not exist. Comparing
// it shows whether a socket file was replaced.
ino_t inodeOf(const QString &path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// The permission bits of the path itself, without the file type, or 0 when it is missing; the
// cases compare it with 0700 and 0600.
mode_t modeOf(const QString &path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

/// A launch of the app in a process of its own (single_instance_holder.cpp);
/// it inherits the case's runtime and temporary folders.
class Holder {
public:
    // The holder's path comes from a compile definition. Its error output goes straight to the
    // test's stderr, while its standard output is captured for next().
    explicit Holder(const QString &dataDirectory, const QStringList &more = {}) {
        _process.setProgram(QStringLiteral(LUMORA_INSTANCE_HOLDER));
        _process.setArguments(QStringList{dataDirectory} + more);
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _process.start();
    }
    ~Holder() { finish(); }

    /// Waits for the process to print a line, and consumes the output up to it.
    bool next(const QByteArray &line) {
        const QByteArray wanted = line + '\n';
        // Polls standard output while events are processed, until the line shows up or the wait
        // limit passes.
        const bool seen = QTest::qWaitFor(
            [&] {
                _output += _process.readAllStandardOutput();
                return _output.contains(wanted);
            },
            test::kEventWait);
        if (seen)
            _output.remove(0, _output.indexOf(wanted) + wanted.size());
        return seen;
    }
    bool isRunning() const { return _process.state() == QProcess::Running; }
    /// Ends the process the way a crash does: no code of it runs any more.
    void crash() {
        // On Unix kill sends SIGKILL, so the holder runs no cleanup and leaves its socket file
        // behind.
        _process.kill();
        _process.waitForFinished(test::kEventWait);
    }
    /// Ends the process normally; returns what it printed since the last line consumed.
    QByteArray finish() {
        if (_process.state() != QProcess::NotRunning) {
            // Closing its input makes the holder's read return 0, which quits it; if it does not
            // end within the wait, it is killed.
            _process.closeWriteChannel();
            if (!_process.waitForFinished(test::kEventWait))
                crash();
        }
        _output += _process.readAllStandardOutput();
        // Returns the buffer and clears it, so a second call yields only what came after.
        return std::exchange(_output, {});
    }

private:
    QProcess _process;
    QByteArray _output;
};

/// Many raw connections to a local socket that never say anything.
class IdleFlood {
public:
    IdleFlood(const QString &path, int count) : _fds(count, -1), _state(count, State::Pending) {
        const QByteArray name = QFile::encodeName(path);
        // The address starts zeroed and the copy stops one byte short of sun_path's end, so the
        // path stays terminated even when it has to be cut.
        std::memcpy(_address.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof _address.sun_path - 1));
    }
    ~IdleFlood() { closeAll(); }

    /// Connects what is not yet connected (a full backlog is retried) and
    /// notes the connections that the other end has closed.
    void step() {
        for (size_t i = 0; i < _fds.size(); ++i) {
            if (_state[i] == State::Pending) {
                // Non-blocking: a connect that would have to wait, or finds the backlog full,
                // fails at once. The socket is closed and tried again on the next step.
                _fds[i] = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                if (_fds[i] < 0)
                    continue;
                if (::connect(_fds[i], reinterpret_cast<sockaddr *>(&_address), sizeof _address) == 0) {
                    _state[i] = State::Open;
                } else {
                    ::close(_fds[i]);
                    _fds[i] = -1;
                }
            } else if (_state[i] == State::Open) {
                char byte;
                const ssize_t got = ::recv(_fds[i], &byte, 1, MSG_DONTWAIT);
                // A recv of 0 means the peer closed, and any error other than "no data yet" counts
                // as closed too. The peer never sends anything, so a connection that reads a byte
                // stays open.
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                    ::close(_fds[i]);
                    _fds[i] = -1;
                    _state[i] = State::ClosedByPeer;
                }
            }
        }
    }
    // Counts the connections the peer closed when closed is true, otherwise those still open;
    // pending ones count in neither.
    int count(bool closed) const {
        int n = 0;
        for (State s : _state)
            n += closed ? s == State::ClosedByPeer : s == State::Open;
        return n;
    }
    void closeAll() {
        for (int &fd : _fds) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    }

private:
    enum class State { Pending, Open, ClosedByPeer };
    sockaddr_un _address{AF_UNIX, {}};
    std::vector<int> _fds;
    std::vector<State> _state;
};

/// Every case has runtime and temporary folders of its own, so it never meets
/// the user's running app, another case's socket or another run of the suite.
class SingleInstanceTest : public ::testing::Test {
protected:
    test::TempDir runtime;
    test::TempDir tmp;
    test::TempDir data;

private:
    // These point the runtime and temporary folders at this case's own folders for the life of the
    // fixture.
    ScopedEnv _runtimeEnv{"XDG_RUNTIME_DIR", runtime.path()};
    ScopedEnv _tmpEnv{"TMPDIR", tmp.path()};
};

// Waits while events are processed, up to the shared wait limit.
bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, test::kEventWait); }

} // namespace

TEST_F(SingleInstanceTest, ASecondLaunchHandsOverToTheRunningOne) {
    // This process owns the store. The holder finds the lock taken, hands over and prints second,
    // and its request raises this instance once.
    SingleInstance running(data.path());
    ASSERT_TRUE(running.start());
    QSignalSpy raised(&running, &SingleInstance::activationRequested);

    Holder second(data.path());
    EXPECT_TRUE(second.next("second"));
    EXPECT_TRUE(waitFor([&] { return raised.count() == 1; }));

    // Another store is another app: its launch does not reach this one.
    test::TempDir other;
    // A different data folder has its own lock and socket, so this holder starts as an instance
    // and no request reaches the first.
    Holder elsewhere(other.path());
    EXPECT_TRUE(elsewhere.next("instance"));
    EXPECT_EQ(raised.count(), 1);
}

TEST_F(SingleInstanceTest, TheStoreIsLockedForTheLifeOfTheInstanceOnly) {
    Holder running(data.path());
    ASSERT_TRUE(running.next("instance"));
    SingleInstance second(data.path());
    // Without its socket the running instance can no longer be reached, but
    // it still holds the store, and the second launch leaves the name alone.
    ASSERT_TRUE(QFile::remove(second.socketPath()));
    // The lock alone makes the start fail, and the losing launch does not recreate the missing
    // socket name.
    EXPECT_FALSE(second.start());
    EXPECT_FALSE(QFileInfo::exists(second.socketPath()));
    EXPECT_TRUE(running.isRunning());

    // A crash leaves the socket behind; the lock goes with the process.
    ASSERT_TRUE(running.finish().isEmpty());
    // The holder's normal end printed nothing beyond the line already read, and its lock is now
    // free.
    Holder crashing(data.path());
    ASSERT_TRUE(crashing.next("instance"));
    crashing.crash();
    // The socket file is still there after the kill.
    ASSERT_TRUE(QFileInfo::exists(second.socketPath()));
    SingleInstance next(data.path());
    // The lock went with the dead process, so this start succeeds despite the stale socket, and a
    // later launch reaches it.
    ASSERT_TRUE(next.start());
    QSignalSpy raised(&next, &SingleInstance::activationRequested);
    Holder later(data.path());
    EXPECT_TRUE(later.next("second"));
    EXPECT_TRUE(waitFor([&] { return raised.count() == 1; }));
}

TEST_F(SingleInstanceTest, ASquatterOnTheSocketNameDoesNotStopAStart) {
    SingleInstance first(data.path());
    // Anyone could listen on the name the channel once had in the shared
    // temporary folder; and a program that does not speak the protocol sits
    // on the current one.
    const QByteArray path = QDir::cleanPath(QDir(data.path()).absolutePath()).toUtf8();
    // The name is a prefix plus the first 24 hex digits of the SHA-256 of the cleaned absolute
    // data path. Given as a bare name, QLocalServer listens in the temporary folder, which TMPDIR
    // points at this case's own folder.
    const QString sharedName =
        u"lumora-"_s + QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(24));
    QLocalServer shared, current;
    ASSERT_TRUE(shared.listen(sharedName));
    // If the shared name already equals the instance's socket path, one server covers both;
    // otherwise a second server takes the current path.
    ASSERT_TRUE(shared.fullServerName() == first.socketPath() || current.listen(first.socketPath()));

    // Holding the lock is enough to start, and a later launch still hands over to this instance
    // despite both listeners.
    ASSERT_TRUE(first.start());
    QSignalSpy raised(&first, &SingleInstance::activationRequested);
    Holder second(data.path());
    EXPECT_TRUE(second.next("second"));
    EXPECT_TRUE(waitFor([&] { return raised.count() == 1; }));
}

TEST_F(SingleInstanceTest, WithoutTheLockALaunchDefersToTheInstanceAndTakesOnlyAFreeChannel) {
    // The four states the socket path can be in when the lock cannot be taken.
    enum class Channel { none, stale, live, squatter };
    const struct {
        const char *what;
        Channel channel;
    } channels[] = {
        {"no socket yet", Channel::none},
        {"the socket of a crashed instance", Channel::stale},
        {"a running instance", Channel::live},
        {"a squatter that does not answer", Channel::squatter},
    };
    // Root opens any file, so the lock is spoilt by what stands at its name.
    const struct {
        const char *what;
        // Each spoiler puts something other than a plain lock file at the lock path and reports
        // whether that worked.
        std::function<bool(const QString &lockPath, const QString &nowhere)> spoil;
    } locks[] = {
        {"a folder at the lock's name", [](const QString &lock, const QString &) { return QDir().mkpath(lock); }},
        {"a link at the lock's name that leads nowhere",
         [](const QString &lock, const QString &nowhere) { return QFile::link(nowhere, lock); }},
    };
    // Every spoiled lock is crossed with every channel state, each in a fresh store.
    for (const auto &lock : locks) {
        for (const auto &c : channels) {
            SCOPED_TRACE(std::string(lock.what) + ", " + c.what);
            test::TempDir store;
            SingleInstance launch(store.path());
            const QString channel = launch.socketPath();
            std::optional<Holder> running;
            QLocalServer squatter;
            // A stale channel is the socket a killed holder left behind; for a live one the holder
            // keeps running.
            if (c.channel == Channel::stale || c.channel == Channel::live) {
                running.emplace(store.path());
                ASSERT_TRUE(running->next("instance"));
                if (c.channel == Channel::stale)
                    running->crash();
            } else if (c.channel == Channel::squatter) {
                ASSERT_TRUE(squatter.listen(channel));
            }
            // The socket file exists in every state except none.
            ASSERT_EQ(QFileInfo::exists(channel), c.channel != Channel::none);
            // Remembered to show later whether the launch replaced the squatter's socket.
            const ino_t before = inodeOf(channel);
            // Whatever lock file a holder made is removed first, so the spoiler can put its own
            // thing at that name.
            QFile::remove(launch.lockPath());
            ASSERT_TRUE(lock.spoil(launch.lockPath(), store.file(u"nirgends"_s)));

            QSignalSpy raised(&launch, &SingleInstance::activationRequested);
            // With no usable lock, the state of the channel decides the outcome.
            const bool started = launch.start();
            if (c.channel == Channel::live) {
                EXPECT_FALSE(started) << "the running instance keeps the store";
                EXPECT_TRUE(running->next("activated"));
                SingleInstance third(store.path());
                // A further launch still hands over, so the running holder kept its channel.
                EXPECT_TRUE(third.handOverToRunning()) << "and its channel";
                EXPECT_TRUE(running->next("activated"));
            } else if (c.channel == Channel::squatter) {
                EXPECT_TRUE(started);
                EXPECT_EQ(inodeOf(channel), before) << "the squatter's socket is left alone";
                EXPECT_TRUE(squatter.waitForNewConnection(test::kEventWait)) << "the launch asked first";
                QLocalSocket client;
                client.connectToServer(channel);
                EXPECT_TRUE(client.waitForConnected(test::kEventWait));
                EXPECT_TRUE(squatter.waitForNewConnection(test::kEventWait)) << "the name still reaches the squatter";
            } else {
                // Nobody listens: the launch takes the name and answers on it.
                EXPECT_TRUE(started);
                // The launch that started owns the name, so a later holder is told second and its
                // request raises this instance once.
                Holder later(store.path());
                EXPECT_TRUE(later.next("second"));
                EXPECT_TRUE(waitFor([&] { return raised.count() == 1; }));
            }
        }
    }
}

TEST_F(SingleInstanceTest, TheChannelLivesInAFolderOnlyTheUserCanReach) {
    // The fallback folder is the temporary folder plus a name carrying the user id; it is expected
    // whenever the runtime folder is unset or unsuitable.
    const QString ownFallback = tmp.path() + u"/lumora-"_s + QString::number(::getuid());
    struct Case {
        const char *what;
        QString runtimeDir;           // null: none set
        std::function<void()> before; // what someone did beforehand
        QString expected;             // null: no channel at all
    };
    test::TempDir open;
    // Mode 0755 lets others read this folder, which is what the case below expects to lead to the
    // fallback.
    ASSERT_EQ(::chmod(QFile::encodeName(open.path()).constData(), 0755), 0);
    test::TempDir mine;
    // A private absolute runtime folder is used as it is. An unset, readable-by-others or relative
    // one leads to the fallback. A fallback that others can write, one that is a link, or, for
    // root, one owned by another user leaves no channel at all.
    const std::vector<Case> cases = {
        {"the session's private folder", runtime.path(), {}, runtime.path()},
        {"no session folder", QString(), {}, ownFallback},
        {"a session folder others can read", open.path(), {}, ownFallback},
        {"a relative session folder", u"run"_s, {}, ownFallback},
        {"a fallback folder others can write", QString(),
         [&] {
             ::mkdir(QFile::encodeName(ownFallback).constData(), 0700);
             ::chmod(QFile::encodeName(ownFallback).constData(), 0777);
         },
         QString()},
        {"a fallback that is a link elsewhere", QString(),
         [&] { ASSERT_TRUE(QFile::link(mine.path(), ownFallback)); }, QString()},
        {"a fallback folder of another user", QString(),
         [&] {
             ::mkdir(QFile::encodeName(ownFallback).constData(), 0700);
             // The chown needs root. Without it the folder stays the user's own and is used, which
             // is why the expectation depends on the uid.
             if (::getuid() == 0) {
                 ASSERT_EQ(::chown(QFile::encodeName(ownFallback).constData(), 65534, 65534), 0);
             }
         },
         ::getuid() == 0 ? QString() : ownFallback},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A file or link and then a folder at the fallback name are removed, so each case starts
        // without one.
        QFile::remove(ownFallback);
        QDir(ownFallback).removeRecursively();
        // The case's runtime folder, for this iteration only.
        ScopedEnv env("XDG_RUNTIME_DIR", c.runtimeDir);
        if (c.before)
            c.before();
        test::TempDir store;
        SingleInstance instance(store.path());
        if (c.expected.isNull()) {
            EXPECT_TRUE(instance.socketPath().isEmpty()) << instance.socketPath().toStdString();
        } else {
            EXPECT_EQ(QFileInfo(instance.socketPath()).absolutePath().toStdString(), c.expected.toStdString());
            // Whatever folder is chosen ends up with mode 0700.
            EXPECT_EQ(modeOf(c.expected), 0700u);
        }
        // The lock decides the start whether or not there is a channel.
        EXPECT_TRUE(instance.start());
    }
}

TEST_F(SingleInstanceTest, TheLockLivesInTheStoreFolderForTheUserOnly) {
    // A nested path that does not exist yet: start creates it with mode 0700 and puts the lock
    // inside with 0600.
    const QString store = data.file(u"noch/nicht/da"_s);
    SingleInstance instance(store);
    ASSERT_TRUE(instance.start());
    EXPECT_EQ(QFileInfo(instance.lockPath()).absolutePath().toStdString(), store.toStdString());
    EXPECT_EQ(modeOf(store), 0700u);
    EXPECT_EQ(modeOf(instance.lockPath()), 0600u);
}

TEST_F(SingleInstanceTest, AThousandIdleConnectionsNeitherExhaustTheAppNorLetASecondIn) {
    // The idle time-out is out of reach here: only the bound closes connections.
    Holder running(data.path(), {u"600000"_s});
    // Ten minutes as the idle time-out.
    ASSERT_TRUE(running.next("instance"));
    SingleInstance second(data.path());
    // Up to maxClients connections may stay open, so the running instance must close at least the
    // other 1000 minus maxClients.
    const int kept = SingleInstanceOptions{}.maxClients;
    // The socket path comes from a second guard over the same store, so the flood reaches the
    // running holder.
    IdleFlood flood(second.socketPath(), 1000);
    EXPECT_TRUE(waitFor([&] {
        flood.step();
        // Each poll retries pending connects and notes closes, until enough of the 1000 are
        // closed.
        return flood.count(true) >= 1000 - kept;
    })) << flood.count(true) << " closed, " << flood.count(false) << " open";
    EXPECT_TRUE(running.isRunning());
    // The store stays locked while the flood lasts.
    EXPECT_FALSE(second.start()) << "the store stays locked";

    // Once the flood lets go, a launch reaches the running one again.
    flood.closeAll();
    // Retried until the running instance has room again after the flood's sockets have closed.
    EXPECT_TRUE(waitFor([&] { return second.handOverToRunning(); }));
    EXPECT_TRUE(running.next("activated"));
}

TEST_F(SingleInstanceTest, AConnectionThatDoesNotAskToComeForwardIsDropped) {
    // The short idle time-out makes silent or unrecognised connections end within the wait.
    SingleInstance running(data.path(), {.idleTimeout = 50ms});
    ASSERT_TRUE(running.start());
    QSignalSpy raised(&running, &SingleInstance::activationRequested);
    // No bytes, a few bytes without a newline, a line, and a 64 KiB block; each connection must be
    // closed without raising the instance.
    const QByteArray said[] = {"", "activ", "hallo\n", QByteArray(64 * 1024, 'x')};
    for (const QByteArray &words : said) {
        SCOPED_TRACE(words.left(8).toStdString());
        QLocalSocket client;
        QSignalSpy gone(&client, &QLocalSocket::disconnected);
        client.connectToServer(running.socketPath());
        ASSERT_TRUE(client.waitForConnected(test::kEventWait));
        client.write(words);
        // disconnected comes from the server's side, either by time-out or by rejection.
        EXPECT_TRUE(gone.wait(test::kEventWait));
    }
    EXPECT_EQ(raised.count(), 0);
}

TEST_F(SingleInstanceTest, OnlyPeersThatPassTheCheckAreHeard) {
    {
        // The running instance does not listen to a peer it does not trust.
        SingleInstance running(data.path(), {.peerCheck = [](qintptr) { return false; }});
        // The holder still prints second, because the lock decides that, but its request goes
        // unheard.
        ASSERT_TRUE(running.start());
        QSignalSpy raised(&running, &SingleInstance::activationRequested);
        Holder second(data.path());
        EXPECT_TRUE(second.next("second"));
        EXPECT_EQ(raised.count(), 0);
    }
    // A launch does not talk to a listener it does not trust.
    Holder running(data.path());
    ASSERT_TRUE(running.next("instance"));
    SingleInstance distrustful(data.path(), {.peerCheck = [](qintptr) { return false; }});
    // With a rejecting check on its own side, the launch does not talk to the holder and reports
    // no hand-over.
    EXPECT_FALSE(distrustful.handOverToRunning());
    SingleInstance second(data.path());
    EXPECT_TRUE(second.handOverToRunning());
    // Only the trusting launch reached the holder: one activated line and nothing more.
    EXPECT_EQ(running.finish().toStdString(), "activated\n");
}

// Checks peerIsSameUser on raw descriptors.
TEST(SingleInstancePeer, OnlyAProcessOfTheSameUserPasses) {
    test::TempDir dir;
    // Both the folder and the socket are opened to everyone, so a process of another user can
    // connect.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    sockaddr_un address{AF_UNIX, {}};
    const QByteArray path = QFile::encodeName(dir.file(u"s"_s));
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::chmod(path.constData(), 0777), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    // Waits up to the wait limit for a pending connection and accepts it, or yields -1.
    const auto acceptOne = [&]() -> int {
        pollfd ready{listener, POLLIN, 0};
        return ::poll(&ready, 1, test::kEventWait) == 1 ? ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC) : -1;
    };

    const int own = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(own, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    const int ownAccepted = acceptOne();
    // Both ends of a connection made by this process pass.
    EXPECT_TRUE(peerIsSameUser(own));
    EXPECT_TRUE(peerIsSameUser(ownAccepted));
    ::close(own);
    ::close(ownAccepted);

    QFile file(dir.file(u"f"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A plain file descriptor and -1 have no peer, and both fail.
    EXPECT_FALSE(peerIsSameUser(file.handle()));
    EXPECT_FALSE(peerIsSameUser(-1));

    if (::getuid() == 0) {
        // Only root can start a peer as someone else.
        const pid_t child = ::fork();
        // The child switches group and user before connecting; exit codes 2 and 3 mark which step
        // failed.
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(s, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
                ::_exit(3);
            char byte;
            (void)!::read(s, &byte, 1); // until the parent is done
            ::_exit(0);
        }
        ASSERT_GT(child, 0);
        const int foreign = acceptOne();
        EXPECT_GE(foreign, 0);
        // The connection from the other user fails the check.
        EXPECT_FALSE(peerIsSameUser(foreign));
        ::close(foreign);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child exits 0 once the parent's close ends its read.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ::close(listener);
}
