#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

namespace lumora {

/// What `MarkupText` asks of the inline markup: whether a text has tags and
/// its escaped styled form. QML never builds rich text itself, so catalog
/// text can only ever become <b>, <i>, <u> and <br>.
class MarkupFormatter : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Markup)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static bool hasMarkup(const QString &text);
    /// Qt's StyledText of the text's runs, every character escaped.
    Q_INVOKABLE static QString styledText(const QString &text);
    Q_INVOKABLE static QString plain(const QString &text);
};

} // namespace lumora
