#include <QCoreApplication>
#ifdef LUMORA_TEST_GUI
#include <QGuiApplication>
#endif
#include <QLocale>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Every test binary runs with an event loop (database worker, watched
// queries), a fixed locale and Qt's test paths, never the user's real data.
int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
#ifdef LUMORA_TEST_GUI
    // Windows open offscreen unless a run asks for a display on purpose.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
    return RUN_ALL_TESTS();
}
