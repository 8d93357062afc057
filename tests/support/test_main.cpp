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
    QGuiApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
    return RUN_ALL_TESTS();
}
