#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqml.h>

#include <memory>

namespace lumora {

class AppSession;
class StatsSource;
struct StatsReport;

/// The statistics page's texts and figures for the chosen subject, ready to
/// bind. Until the subject's figures are computed it shows zeros and "–".
class StatsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The running app's session (an AppSession).
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString overviewHeading READ overviewHeading CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)
    Q_PROPERTY(QString chartHeading READ chartHeading CONSTANT)
    Q_PROPERTY(QString chartSubtitle READ chartSubtitle CONSTANT)
    Q_PROPERTY(QString sectionsHeading READ sectionsHeading CONSTANT)
    /// Whether the figures belong to the subject chosen now and every input
    /// has delivered; before that they show what has arrived, zeros for the rest.
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    /// Each: label, value.
    Q_PROPERTY(QVariantList overview READ overview NOTIFY changed)
    /// Fourteen, oldest first. Each: label ("05"), answered, correct,
    /// height (the bar's share of the chart), correctShare (of the bar).
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(QString chartSpoken READ chartSpoken NOTIFY changed)
    /// Each: key, title, line, fraction (answered of total), spoken, topics
    /// (each: label, line).
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)

public:
    explicit StatsViewModel(QObject *parent = nullptr);
    ~StatsViewModel() override;

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    void setSession(AppSession *session);

    QString title() const;
    QString overviewHeading() const;
    QString note() const;
    QString chartHeading() const;
    QString chartSubtitle() const;
    QString sectionsHeading() const;
    bool ready() const { return _ready; }
    QVariantList overview() const { return _overview; }
    QVariantList days() const { return _days; }
    QString chartSpoken() const { return _chartSpoken; }
    QVariantList sections() const { return _sections; }

signals:
    void sessionChanged();
    void changed();

private:
    void rebuild();
    void show(const StatsReport &report);

    QPointer<AppSession> _session;
    std::unique_ptr<StatsSource> _source;
    bool _ready = false;
    QVariantList _overview;
    QVariantList _days;
    QString _chartSpoken;
    QVariantList _sections;
};

} // namespace lumora
