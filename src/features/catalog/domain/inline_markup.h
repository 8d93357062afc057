#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace lumora {

/// One stretch of text with a single style; never empty.
struct MarkupRun {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const MarkupRun &, const MarkupRun &) = default;
};

/// The tiny bold/italic/underline markup of answer texts: the six tags <b>, <i>,
/// <u> and their closing forms, in either letter case. Anything else in angle
/// brackets is ordinary text, so no input can fail.
class InlineMarkup {
public:
    static bool hasMarkup(QStringView text);
    /// The text with every tag removed and nothing else changed.
    static QString plain(QStringView text);
    /// The styled runs of the text; neighbouring runs never share a style.
    static QList<MarkupRun> parse(QStringView text);
    /// Qt "StyledText" for a text view: every run's text HTML-escaped and
    /// wrapped only in <b>, <i>, <u>; line breaks become <br>. Catalog text
    /// therefore can never inject tags, links or images of its own.
    static QString toStyledText(const QList<MarkupRun> &runs);
    static QString toStyledText(QStringView text) { return toStyledText(parse(text)); }
};

} // namespace lumora
