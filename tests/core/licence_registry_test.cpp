/*
 * These tests check that LicenceRegistry stores each package with a callback that yields its
 * licence text, and runs that callback only when entries() is called. Each entry's text is split
 * into paragraphs at line breaks. A second test checks that the font licence file exists in the
 * source tree's assets.
 */
#include "core/licences/licence_registry.h"

#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

TEST(LicenceRegistry, TextsAreReadOnlyWhenAskedAndSplitAtLineBreaks) {
    LicenceRegistry registry;
    int reads = 0;
    // The read counter shows that add alone does not run the callback.
    registry.add(u"Instrument Sans"_s, [&] {
        ++reads;
        return u"Copyright 2022\r\n\r\nSIL OPEN FONT LICENSE"_s;
    });
    EXPECT_EQ(reads, 0);
    const auto entries = registry.entries();
    EXPECT_EQ(reads, 1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].package, u"Instrument Sans"_s);
    // The "\r\n\r\n" in the text counts as two breaks, so an empty paragraph sits between the two
    // lines.
    EXPECT_EQ(entries[0].paragraphs, (QStringList{u"Copyright 2022"_s, QString(), u"SIL OPEN FONT LICENSE"_s}));
}

TEST(LicenceRegistry, TheShippedFontLicenceIsThere) {
    QFile text(test::sourceDir() + u"/assets/fonts/InstrumentSans-OFL.txt"_s);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(u"SIL Open Font License, Version 1.1"_s));
}
