#include "features/catalog/domain/search_text.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;

// Applies tokens the way a search does: each one must match the normalized text, and a query with
// no tokens matches nothing.
bool queryMatches(const QString &query, const QString &text) {
    const QByteArray normal = SearchText::normalizeUtf8(text);
    const QList<SearchToken> tokens = SearchText::tokenize(query);
    if (tokens.isEmpty())
        return false;
    for (const SearchToken &t : tokens) {
        if (!t.matches(normal))
            return false;
    }
    return true;
}

TEST(SearchText, BaseForms) {
    struct Case {
        QString input;
        QString base;
    };
    // Paragraph, paragraf and Par. before a number all become §, also at the start of a longer
    // word, and a run of signs folds into one §. Apostrophes survive, while quotes, brackets,
    // dashes and unusual blanks turn into separators.
    const Case cases[] = {
        {u"§§ 5"_s, u"§5"_s},
        {u"§ 5"_s, u"§5"_s},
        {u"§5"_s, u"§5"_s},
        {u"Paragraph 5"_s, u"§5"_s},
        {u"paragraf 5"_s, u"§5"_s},
        {u"Par. 5"_s, u"§5"_s},
        {u"par.5"_s, u"§5"_s},
        {u"Paragraphen"_s, u"§en"_s},
        {u"Komparator"_s, u"komparator"_s}, // no word boundary before "par"
        {u"\u00C4rger (sehr) \u201Egro\u00DF\u201C\u2014oder?"_s, u"\u00E4rger sehr gro\u00DF oder"_s},
        {u"  a\u00A0\u2003b\t\n"_s, u"a b"_s},
        {u"O'Brien"_s, u"o'brien"_s},
        {u"§ § 5"_s, u"§§5"_s}, // a blank ends a run of signs; the next sign starts a new one
    };
    for (const Case &c : cases)
        EXPECT_EQ(SearchText::baseForm(c.input), c.base) << c.input.toStdString();
}

TEST(SearchText, NormalFormHoldsBothFolds) {
    // The spelled fold comes first: Ü gives ue there and u in the plain fold. ß gives ss in both,
    // so Straße and Strasse normalize alike.
    EXPECT_EQ(SearchText::normalize(u"Übergabe"_s), u"uebergabe \u0002 ubergabe"_s);
    EXPECT_EQ(SearchText::normalize(u"Straße"_s), SearchText::normalize(u"Strasse"_s));
    EXPECT_EQ(SearchText::normalizeUtf8(u"Ölgemälde 😀"_s),
              QString(u"oelgemaelde 😀 \u0002 olgemalde 😀"_s).toUtf8());
}

TEST(SearchText, Tokens) {
    // a-1/2024 splits at the dash and the slash into a, 1 and 2024, and §§ 5 becomes the single
    // paragraph token §5, giving six tokens.
    const QList<SearchToken> tokens = SearchText::tokenize(u"a-1/2024 O'Neil §§ 5 Übergabe"_s);
    ASSERT_EQ(tokens.size(), 6);
    EXPECT_EQ(tokens[0].first, "a");
    EXPECT_EQ(tokens[2].first, "2024");
    EXPECT_EQ(tokens[3].first, "o'neil");
    EXPECT_EQ(tokens[4].first, QString(u"§5"_s).toUtf8());
    EXPECT_TRUE(tokens[4].paragraph);
    EXPECT_EQ(tokens[5].first, "uebergabe");
    EXPECT_EQ(tokens[5].second, "ubergabe");
    // A lone § is a token but not a paragraph token, so the digit rule does not apply to it and it
    // matches § 50 in the table below.
    EXPECT_FALSE(SearchText::tokenize(u"§"_s).at(0).paragraph);
    EXPECT_TRUE(SearchText::tokenize(u"  ... –/ «» "_s).isEmpty());
    EXPECT_TRUE(SearchText::tokenize(u""_s).isEmpty());
}

TEST(SearchText, Matching) {
    struct Case {
        QString query;
        QString text;
        bool matches;
    };
    // Tokens match inside words, and both folds of the query are tried. § 5 accepts § 5a and § 5.
    // but rejects § 50 and § 51, because only a following digit breaks a paragraph hit.
    const Case cases[] = {
        {u"Übergabe"_s, u"Die Übergabe der Sache"_s, true},
        {u"uebergabe"_s, u"Die Übergabe der Sache"_s, true},
        {u"ubergabe"_s, u"Die Übergabe der Sache"_s, true},
        {u"Übergabe"_s, u"die uebergabe"_s, true},
        {u"Übergabe"_s, u"die ubergabe"_s, true},
        {u"Straße"_s, u"Strasse"_s, true},
        {u"Strase"_s, u"Straße"_s, false},
        {u"§ 5"_s, u"nach § 5 ABGB"_s, true},
        {u"§ 5"_s, u"nach § 5a ABGB"_s, true},
        {u"§ 5"_s, u"siehe § 5"_s, true},
        {u"§ 5"_s, u"nach § 50 und § 51"_s, false},
        {u"paragraf 5"_s, u"gemäß §§ 5 ff"_s, true},
        {u"§ 5"_s, u"§ 50 oder auch § 5."_s, true},
        {u"§"_s, u"nach § 50"_s, true},
        {u"§"_s, u"ohne Zeichen"_s, false},
        {u"zpo-12"_s, u"ZPO-12 Frage"_s, true},
        {u"Frist Klage"_s, u"Die Klage ist binnen Frist"_s, true},
        {u"Frist Klage"_s, u"Die Klage"_s, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(queryMatches(c.query, c.text), c.matches) << c.query.toStdString() << " in " << c.text.toStdString();
}

TEST(SearchText, FindsTokensAtEveryPositionOfALongText) {
    const QByteArray filler(70, 'x');
    // Each insertion point from start to end is tried. § takes two UTF-8 bytes, so at + 3 is the
    // blank after §5; replacing it with 0 gives §50. That text fails when the third argument is
    // true and succeeds for §50 when it is false.
    for (int at = 0; at <= 70; at += 1) {
        QByteArray text = filler;
        text.insert(at, "§5 ");
        EXPECT_TRUE(SearchToken::find(text, "§5", true)) << at;
        text.replace(at + 3, 1, "0");
        EXPECT_FALSE(SearchToken::find(text, "§5", true)) << at;
        EXPECT_TRUE(SearchToken::find(text, "§50", false)) << at;
    }
    EXPECT_TRUE(SearchToken::find(QByteArray(filler + "§5"), "§5", true));
    // A text of nothing but x holds no xy, but a single y at the very end completes one.
    EXPECT_FALSE(SearchToken::find(filler, "xy", false));
    EXPECT_TRUE(SearchToken::find(QByteArray(filler + "y"), "xy", false));
}

// A token with two different folds searches both in one pass; the answer must
// be the one of two separate searches wherever in a long text the word sits,
// the end of the text and the digit rule included.
TEST(SearchText, BothFoldsOfATokenAreFoundAtEveryPositionOfALongText) {
    struct Case {
        QString query;
        QByteArray word;
        bool matches;
    };
    const Case cases[] = {
        {u"Übergabe"_s, "uebergabe", true},
        {u"Übergabe"_s, "ubergabe", true},
        {u"Übergabe"_s, "uebergab", false},
        {u"Übergabe"_s, "ubergab", false},
        {u"über"_s, "xueber", true},
        {u"§5ü"_s, "§5ue", true},
        {u"§5ü"_s, "§5u", true},
        {u"§5ü"_s, "§5ue7", true}, // the plain fold "§5u" is followed by a letter
        {u"§5ü"_s, "§5u7", false},
        {u"§5ü"_s, "§5u7 §5u", true},
        {u"ä"_s, "a", true},
        {u"ä"_s, "e", false},
    };
    const QByteArray filler(70, 'x');
    for (const Case &c : cases) {
        const QList<SearchToken> tokens = SearchText::tokenize(c.query);
        ASSERT_EQ(tokens.size(), 1);
        const SearchToken &t = tokens[0];
        // The two folds must differ, or the case would not exercise the search for both folds at
        // once.
        ASSERT_NE(t.first, t.second);
        for (qsizetype at = 0; at <= filler.size(); ++at) {
            QByteArray text = filler;
            text.insert(at, " " + c.word + " ");
            EXPECT_EQ(t.matches(text), c.matches) << c.query.toStdString() << " " << c.word.constData() << " at " << at;
            // The same word is checked again with the text cut right after it, so the hit ends the
            // text.
            EXPECT_EQ(t.matches(text.first(at + 1 + c.word.size())), c.matches)
                << c.query.toStdString() << " " << c.word.constData() << " ending the text at " << at;
        }
    }
}

TEST(SearchText, FieldsMarkWhereIdAndPromptEnd) {
    const NormalizedFields f =
        SearchText::normalizeFields({u"Q-1", u"Wer übergibt?", u"Der Käufer", u"Erklärung"}, 2);
    EXPECT_EQ(f.headSpelled(), "q 1 \x01 wer uebergibt ");
    EXPECT_EQ(f.headPlain(), "q 1 \x01 wer ubergibt ");
    EXPECT_EQ(f.text, QString(u"q 1 \u0001 wer uebergibt \u0001 der kaeufer \u0001 erklaerung \u0002 "
                              u"q 1 \u0001 wer ubergibt \u0001 der kaufer \u0001 erklarung"_s)
                          .toUtf8());
    // Separator characters inside a field cannot fake a field boundary.
    const NormalizedFields odd = SearchText::normalizeFields({u"a\u0001b", u"c"}, 2);
    EXPECT_EQ(odd.headSpelled(), "a b \x01 c");
}

} // namespace
} // namespace lumora
