// A launch of the app reduced to its single-instance part, so that tests can
// meet a running instance from another process, as a real second launch does.
// Arguments: the data directory, optionally the idle time-out in milliseconds.
// It prints "instance" when it holds the store, "second" when it found another
// holder and asked it to come forward, and "activated" for every hand-over it
// receives; it ends when its input is closed.

#include "app/instance/single_instance.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>

#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

void say(const char *line) {
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    lumora::SingleInstanceOptions options;
    if (args.size() > 2)
        options.idleTimeout = std::chrono::milliseconds(args.at(2).toLongLong());
    lumora::SingleInstance instance(args.value(1), options);
    if (!instance.start()) {
        say("second");
        return 0;
    }
    QObject::connect(&instance, &lumora::SingleInstance::activationRequested, [] { say("activated"); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    say("instance");
    return app.exec();
}
