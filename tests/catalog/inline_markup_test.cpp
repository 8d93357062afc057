/*
 * Checks InlineMarkup against tables of inputs and expected results. parse must split text into
 * runs, each with its own bold, italic and underline flags, and accept tag names in either case.
 * hasMarkup and plain must ignore anything that is not one of those three tags. toStyledText must
 * escape all other markup, so only the three styles and line breaks reach rich text.
 */
#include "features/catalog/domain/inline_markup.h"

#include <gtest/gtest.h>

namespace lumora {

// Lets gtest print a MarkupRun as its quoted text, followed by b, i and u for the flags that are
// set, when a comparison of run lists fails. It sits in lumora rather than the anonymous namespace
// so that argument-dependent lookup finds it.
void PrintTo(const MarkupRun &run, std::ostream *os) {
    *os << '"' << run.text.toStdString() << '"' << (run.bold ? " b" : "") << (run.italic ? " i" : "")
        << (run.underline ? " u" : "");
}

namespace {

using namespace Qt::Literals::StringLiterals;

// All flags default to false, so run(text) gives an unstyled run.
MarkupRun run(const QString &text, bool b = false, bool i = false, bool u = false) {
    return MarkupRun{text, b, i, u};
}

TEST(InlineMarkup, ParsesIntoStyledRuns) {
    struct Case {
        QString text;
        QList<MarkupRun> runs;
    };
    // The table pins these rules: a tag with no closing tag lasts to the end of the text. Empty
    // runs vanish, and neighbouring runs with the same style merge. A nested second <b> needs two
    // </b> before bold ends. Unknown tags and tags that contain a blank stay as literal text.
    const Case cases[] = {
        {u"Das ist <b>wichtig</b> hier"_s, {run(u"Das ist "_s), run(u"wichtig"_s, true), run(u" hier"_s)}},
        // overlapping: each style counts on its own
        {u"a<b>b<i>c</b>d</i>e"_s,
         {run(u"a"_s), run(u"b"_s, true), run(u"c"_s, true, true), run(u"d"_s, false, true), run(u"e"_s)}},
        {u"x <U>bis zum Ende"_s, {run(u"x "_s), run(u"bis zum Ende"_s, false, false, true)}},
        // a stray closing tag changes nothing
        {u"</b>vorher<b>nachher"_s, {run(u"vorher"_s), run(u"nachher"_s, true)}},
        {u"<b></b>Wort"_s, {run(u"Wort"_s)}},
        {u"<b>eins</b><b> zwei</b>"_s, {run(u"eins zwei"_s, true)}},
        {u"<b><b>doppelt</b>noch fett</b>aus"_s, {run(u"doppeltnoch fett"_s, true), run(u"aus"_s)}},
        {u"a < b"_s, {run(u"a < b"_s)}},
        {u"<x>kein Tag</x> <b >auch nicht"_s, {run(u"<x>kein Tag</x> <b >auch nicht"_s)}},
        {u""_s, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(InlineMarkup::parse(c.text), c.runs) << c.text.toStdString();
}

TEST(InlineMarkup, HasMarkupAndPlain) {
    EXPECT_TRUE(InlineMarkup::hasMarkup(u"<I>x</I>"_s));
    EXPECT_EQ(InlineMarkup::plain(u"<B>Fett</B> und <u>unter</U>"_s), u"Fett und unter"_s);
    // A lone < and an unclosed <b are not markup, and neither is <p>.
    for (const QString &text : {u"a < b"_s, u"<p>Absatz</p>"_s, u"<"_s, u"<b"_s}) {
        EXPECT_FALSE(InlineMarkup::hasMarkup(text)) << text.toStdString();
        EXPECT_EQ(InlineMarkup::plain(text), text);
    }
}

TEST(InlineMarkup, StyledTextEscapesEverythingButTheThreeStyles) {
    // Ampersands and angle brackets outside the three style tags are escaped, quotes are escaped
    // too, and a newline becomes <br>.
    EXPECT_EQ(InlineMarkup::toStyledText(u"a < b & <b>c</b>"_s), u"a &lt; b &amp; <b>c</b>"_s);
    EXPECT_EQ(InlineMarkup::toStyledText(u"<img src=x> <a href=\"y\">z</a>"_s),
              u"&lt;img src=x&gt; &lt;a href=&quot;y&quot;&gt;z&lt;/a&gt;"_s);
    EXPECT_EQ(InlineMarkup::toStyledText(u"<b><i><u>alle</u></i></b>\nneu"_s),
              u"<b><i><u>alle</u></i></b><br>neu"_s);
}

} // namespace
} // namespace lumora
