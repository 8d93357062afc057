#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

namespace lumora {

/// The fixed texts and the layout rule of the subject views, for QML as `SubjectTexts`.
class SubjectTextsQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SubjectTexts)
    QML_SINGLETON
    Q_PROPERTY(QString pickerHint READ pickerHint CONSTANT)
    Q_PROPERTY(QString browseAll READ browseAll CONSTANT)
    Q_PROPERTY(QString introHeading READ introHeading CONSTANT)
    Q_PROPERTY(QString introSentence READ introSentence CONSTANT)
    Q_PROPERTY(QString selectedTag READ selectedTag CONSTANT)
    Q_PROPERTY(QString close READ close CONSTANT)
    Q_PROPERTY(QString showPackages READ showPackages CONSTANT)
    Q_PROPERTY(QString choose READ choose CONSTANT)
    Q_PROPERTY(QString lineKicker READ lineKicker CONSTANT)
    Q_PROPERTY(QString change READ change CONSTANT)
    Q_PROPERTY(QString changeSpoken READ changeSpoken CONSTANT)

public:
    using QObject::QObject;

    QString pickerHint() const;
    QString browseAll() const;
    QString introHeading() const;
    QString introSentence() const;
    QString selectedTag() const;
    QString close() const;
    QString showPackages() const;
    QString choose() const;
    QString lineKicker() const;
    QString change() const;
    QString changeSpoken() const;

    /// Above a text scale of 1.3 the subject line and the block's buttons stack.
    Q_INVOKABLE bool stacks(qreal textScale) const;
};

} // namespace lumora
