#pragma once

#include "core/design/components/component_labels.h"
#include "core/design/theme/color_scheme.h"
#include "core/design/theme/feedback_colors.h"

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

namespace lumora {

/// The component texts and caption styles for QML. Outcomes arrive as the
/// integer of their declared order (`Outcome` in the quiz domain).
class DesignLabels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString mastheadName READ mastheadName CONSTANT)
    Q_PROPERTY(QString mastheadLabel READ mastheadLabel CONSTANT)

public:
    using QObject::QObject;

    /// `text` is the text theme in force where the caption sits (`Typography.text`).
    Q_INVOKABLE lumora::TextLook sectionLabelStyle(const lumora::TypeScale &text,
                                                   const lumora::ColorScheme &colors) const;
    Q_INVOKABLE lumora::TextLook kickerStyle(const lumora::TypeScale &text, const lumora::ColorScheme &colors) const;

    Q_INVOKABLE QString coinPillText(int amount) const;
    Q_INVOKABLE QString coinPillLabel(int amount, const QString &note) const;
    /// For amounts written out in QML, which a JS number holds exactly;
    /// screens bind the figures their view model builds from the wallet.
    Q_INVOKABLE lumora::CoinBalanceFigures coinBalanceFigures(qint64 balance, qint64 pending) const;
    Q_INVOKABLE bool coinBalanceShowsPending(const lumora::CoinBalanceFigures &figures, bool compact) const;
    Q_INVOKABLE QString coinBalanceLabel(const lumora::CoinBalanceFigures &figures, bool tappable) const;

    /// An empty `label` means none was given.
    Q_INVOKABLE QString outcomeBadgeLabel(int outcome, const QString &label) const;
    Q_INVOKABLE lumora::OutcomeLook outcomeLook(int outcome, const lumora::ColorScheme &colors,
                                                const lumora::FeedbackColors &feedback) const;

    Q_INVOKABLE QString shownCapitals(const QString &text) const;
    Q_INVOKABLE QString rubberStampLabel(const QString &label) const;
    Q_INVOKABLE bool labelValueRowStacks(qreal textScale) const;
    Q_INVOKABLE QString labelValueRowLabel(const QString &label, const QString &value) const;
    QString mastheadName() const;
    QString mastheadLabel() const;
};

struct TextLookForeign {
    Q_GADGET
    QML_FOREIGN(lumora::TextLook)
    QML_VALUE_TYPE(textLook)
};

struct CoinBalanceFiguresForeign {
    Q_GADGET
    QML_FOREIGN(lumora::CoinBalanceFigures)
    QML_VALUE_TYPE(coinBalanceFigures)
};

struct OutcomeLookForeign {
    Q_GADGET
    QML_FOREIGN(lumora::OutcomeLook)
    QML_VALUE_TYPE(outcomeLook)
};

} // namespace lumora
