/*
 * Finds the six style tags by scanning for '<' and checking the one or two characters after it.
 * The result is then used in one of three ways: the tags are dropped (plain), turned into styled
 * runs by keeping an open count per style (parse), or runs are written out as escaped StyledText.
 * nextTag is the only scanner, so hasMarkup, plain and parse all recognise exactly the same tags.
 */
#include "features/catalog/domain/inline_markup.h"

#include <algorithm>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

struct Tag {
    qsizetype start = -1;
    qsizetype length = 0;
    bool closing = false;
    char style = 0; // 'b', 'i' or 'u'
};

// The next tag at or after `from`; start -1 when there is none.
Tag nextTag(QStringView text, qsizetype from) {
    const qsizetype n = text.size();
    // Each '<' is a candidate; a tag is '<', an optional '/', one letter and '>', so "<b>" spans 3
    // characters and "</b>" spans 4.
    for (qsizetype i = text.indexOf(u'<', from); i >= 0 && i < n; i = text.indexOf(u'<', i + 1)) {
        qsizetype j = i + 1;
        const bool closing = j < n && text[j] == u'/';
        if (closing)
            ++j;
        // Too short, or no '>' right after the letter: the search resumes after this '<', so
        // "<br>" or "<bold>" stays ordinary text.
        if (j + 1 >= n || text[j + 1] != u'>')
            continue;
        const char16_t c = text[j].unicode();
        char style = 0;
        if (c == u'b' || c == u'B')
            style = 'b';
        else if (c == u'i' || c == u'I')
            style = 'i';
        else if (c == u'u' || c == u'U')
            style = 'u';
        // Any other letter, such as "<p>", is not a tag and scanning continues.
        if (style != 0)
            return Tag{i, j + 2 - i, closing, style};
    }
    return Tag{};
}

// Upper bound for each open counter, so a long run of opening tags cannot overflow the int.
constexpr int maxDepth = 1048576;

} // namespace

bool InlineMarkup::hasMarkup(QStringView text) {
    return nextTag(text, 0).start >= 0;
}

QString InlineMarkup::plain(QStringView text) {
    Tag tag = nextTag(text, 0);
    if (tag.start < 0)
        return text.toString();
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    // Copies the text between tags and jumps past each tag, so only the tag characters themselves
    // disappear.
    while (tag.start >= 0) {
        out.append(text.mid(pos, tag.start - pos));
        pos = tag.start + tag.length;
        tag = nextTag(text, pos);
    }
    out.append(text.mid(pos));
    return out;
}

QList<MarkupRun> InlineMarkup::parse(QStringView text) {
    QList<MarkupRun> runs;
    int bold = 0;
    int italic = 0;
    int underline = 0;
    // Drops empty pieces and merges a piece into the last run when the style matches, which keeps
    // runs non-empty and neighbours differently styled.
    auto add = [&](QStringView piece) {
        if (piece.isEmpty())
            return;
        const bool b = bold > 0, i = italic > 0, u = underline > 0;
        if (!runs.isEmpty()) {
            MarkupRun &last = runs.last();
            if (last.bold == b && last.italic == i && last.underline == u) {
                last.text.append(piece);
                return;
            }
        }
        runs.append(MarkupRun{piece.toString(), b, i, u});
    };
    qsizetype pos = 0;
    for (Tag tag = nextTag(text, 0); tag.start >= 0; tag = nextTag(text, pos)) {
        add(text.mid(pos, tag.start - pos));
        int &counter = tag.style == 'b' ? bold : tag.style == 'i' ? italic : underline;
        // Counts nesting instead of toggling: in "<b><b>x</b>y" the count goes 1, 2, 1, so y stays
        // bold; a stray closing tag clamps at 0 instead of going negative.
        counter = std::clamp(counter + (tag.closing ? -1 : 1), 0, maxDepth);
        pos = tag.start + tag.length;
    }
    add(text.mid(pos));
    return runs;
}

QString InlineMarkup::toStyledText(const QList<MarkupRun> &runs) {
    QString out;
    for (const MarkupRun &run : runs) {
        // Escaping comes before the <br> and style tags are added, so only those tags reach the
        // output; "\r\n" is replaced first so the pair gives one <br> with no stray '\r'.
        QString escaped = run.text.toHtmlEscaped();
        escaped.replace(u"\r\n"_s, u"<br>"_s);
        escaped.replace(u'\n', u"<br>"_s);
        // Opening b, i, u and closing u, i, b keeps each run's tags properly nested.
        if (run.bold)
            out += u"<b>"_s;
        if (run.italic)
            out += u"<i>"_s;
        if (run.underline)
            out += u"<u>"_s;
        out += escaped;
        if (run.underline)
            out += u"</u>"_s;
        if (run.italic)
            out += u"</i>"_s;
        if (run.bold)
            out += u"</b>"_s;
    }
    return out;
}

} // namespace lumora
