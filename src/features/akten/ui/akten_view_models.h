#pragma once

#include "dashboard_view_model.h"
#include "features/akten/domain/akten_view.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace lumora {

/// The Akten overview "Aktenlauf": the collection line and the cards of the
/// section and case-file Akten of the chosen subject, from the one Akten
/// overview of the session.
class AktenViewModel : public DashboardViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString intro READ intro CONSTANT)
    Q_PROPERTY(QString sectionHeading READ sectionHeading CONSTANT)
    Q_PROPERTY(QString caseFileHeading READ caseFileHeading CONSTANT)
    Q_PROPERTY(QString caseFileNote READ caseFileNote CONSTANT)
    Q_PROPERTY(QString completedStamp READ completedStamp CONSTANT)
    Q_PROPERTY(QString collectionLine READ collectionLine NOTIFY changed)
    /// Each: akteId, title, subtitle, dots (list of bool), stampsLine,
    /// stamps, stageCount, anyStamped, completed, spoken.
    Q_PROPERTY(QVariantList sectionCards READ sectionCards NOTIFY changed)
    Q_PROPERTY(QVariantList caseFileCards READ caseFileCards NOTIFY changed)
public:
    using DashboardViewModel::DashboardViewModel;

    QString title() const { return akten_view::overviewTitle(); }
    QString intro() const { return akten_view::intro(); }
    QString sectionHeading() const { return akten_view::sectionHeading(); }
    QString caseFileHeading() const { return akten_view::caseFileHeading(); }
    QString caseFileNote() const { return akten_view::caseFileNote(); }
    QString completedStamp() const { return akten_view::completedStamp(); }
    QString collectionLine() const { return _view.collectionLine; }
    QVariantList sectionCards() const { return _sectionCards; }
    QVariantList caseFileCards() const { return _caseFileCards; }

    Q_INVOKABLE void openAkte(const QString &akteId);
    Q_INVOKABLE void back();

protected:
    void rebuild() override;
    void clear() override;

private:
    AktenOverviewView _view;
    QVariantList _sectionCards;
    QVariantList _caseFileCards;
};

/// The grid rule of the Akten cards, for QML as `AktenLayout`.
class AktenLayoutQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AktenLayout)
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE int columns(qreal width) const { return akten_view::gridColumns(width); }
    Q_INVOKABLE qreal cardWidth(qreal width) const { return akten_view::cardWidth(width); }
};

/// The detail page of one Akte: header, case text, the stage tiles and the
/// final round, and starting a stage through `startRound`.
class AkteDetailViewModel : public DashboardViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString akteId READ akteId WRITE setAkteId NOTIFY akteIdChanged)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString stampsLine READ stampsLine NOTIFY changed)
    Q_PROPERTY(bool completed READ completed NOTIFY changed)
    /// The avatar's CharacterMood.
    Q_PROPERTY(int mood READ mood NOTIFY changed)
    Q_PROPERTY(bool hasCaseText READ hasCaseText NOTIFY changed)
    Q_PROPERTY(QString caseText READ caseText NOTIFY changed)
    /// Each: number, finalRound, heading, line, best, stamped, next, locked,
    /// button ("none", "filled", "outlined"), buttonText, lockedNote.
    Q_PROPERTY(QVariantList stages READ stages NOTIFY changed)
    Q_PROPERTY(bool hasFinalRound READ hasFinalRound NOTIFY changed)
    Q_PROPERTY(QVariantMap finalRound READ finalRound NOTIFY changed)
    Q_PROPERTY(QString notFoundTitle READ notFoundTitle CONSTANT)
    Q_PROPERTY(QString notFoundText READ notFoundText CONSTANT)
    Q_PROPERTY(QString caseTextHeading READ caseTextHeading CONSTANT)
    Q_PROPERTY(QString stagesHeading READ stagesHeading CONSTANT)
    Q_PROPERTY(QString completedStamp READ completedStamp CONSTANT)
    Q_PROPERTY(QString doneStamp READ doneStamp CONSTANT)
public:
    using DashboardViewModel::DashboardViewModel;

    QString akteId() const { return _akteId; }
    void setAkteId(const QString &akteId);
    bool found() const { return _view.found; }
    QString title() const { return _view.title; }
    QString subtitle() const { return _view.subtitle; }
    QString stampsLine() const { return _view.stampsLine; }
    bool completed() const { return _view.completed; }
    int mood() const;
    bool hasCaseText() const { return _view.caseText.has_value(); }
    QString caseText() const { return _view.caseText.value_or(QString()); }
    QVariantList stages() const { return _stages; }
    bool hasFinalRound() const { return _view.finalRound.has_value(); }
    QVariantMap finalRound() const { return _finalRound; }
    QString notFoundTitle() const { return akten_view::notFoundTitle(); }
    QString notFoundText() const { return akten_view::notFoundText(); }
    QString caseTextHeading() const { return akten_view::caseTextHeading(); }
    QString stagesHeading() const { return akten_view::stagesHeading(); }
    QString completedStamp() const { return akten_view::completedStamp(); }
    QString doneStamp() const { return akten_view::doneStamp(); }

    /// Starts the stage of that number (0: the final round) unless it is locked.
    Q_INVOKABLE void start(int stageNumber);
    Q_INVOKABLE void back();

signals:
    void akteIdChanged();

protected:
    void rebuild() override;
    void clear() override;

private:
    QString _akteId;
    AkteDetailView _view;
    QVariantList _stages;
    QVariantMap _finalRound;
};

} // namespace lumora
