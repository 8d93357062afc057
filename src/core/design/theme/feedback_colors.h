#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QVariant>

namespace lumora {

/// The semantic colours of results, hints, case-file paper and coins, one
/// constant set per theme variant, held in a fixed order.
class FeedbackColors {
    Q_GADGET
    Q_PROPERTY(QColor correct MEMBER correct)
    Q_PROPERTY(QColor correctContainer MEMBER correctContainer)
    Q_PROPERTY(QColor wrong MEMBER wrong)
    Q_PROPERTY(QColor wrongContainer MEMBER wrongContainer)
    Q_PROPERTY(QColor partial MEMBER partial)
    Q_PROPERTY(QColor partialContainer MEMBER partialContainer)
    Q_PROPERTY(QColor info MEMBER info)
    Q_PROPERTY(QColor infoContainer MEMBER infoContainer)
    Q_PROPERTY(QColor gold MEMBER gold)
    Q_PROPERTY(QColor paper MEMBER paper)
    Q_PROPERTY(QColor highlight MEMBER highlight)
    Q_PROPERTY(QColor coinText MEMBER coinText)
    Q_PROPERTY(QColor coinBorder MEMBER coinBorder)
    Q_PROPERTY(QColor coinFill MEMBER coinFill)

public:
    static FeedbackColors light();
    static FeedbackColors dark();

    /// Each colour blended towards the other set's at `t`.
    [[nodiscard]] FeedbackColors lerp(const FeedbackColors &other, double t) const;
    /// The blend when `other` holds a FeedbackColors, otherwise this set
    /// unchanged: an animation between unrelated values keeps its start.
    Q_INVOKABLE lumora::FeedbackColors lerp(const QVariant &other, double t) const;
    /// The fourteen colours in their declared order.
    [[nodiscard]] QList<QColor> colors() const;
    friend bool operator==(const FeedbackColors &a, const FeedbackColors &b);

    QColor correct;
    QColor correctContainer;
    QColor wrong;
    QColor wrongContainer;
    QColor partial;
    QColor partialContainer;
    QColor info;
    QColor infoContainer;
    QColor gold;
    QColor paper;
    QColor highlight;
    QColor coinText;
    QColor coinBorder;
    QColor coinFill;
};

} // namespace lumora

Q_DECLARE_METATYPE(lumora::FeedbackColors)
