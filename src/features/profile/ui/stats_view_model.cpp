/*
 * Exposes the chosen subject's statistics to QML as overview lines, a per-day chart and
 * per-section lines with their topics. setSession replaces the StatsSource, which computes the
 * report on the thread pool and signals when a report is published or has become stale. rebuild
 * then shows that report if it belongs to the current subject, otherwise an empty one, and emits
 * changed. show flattens a report into the variant lists the properties return.
 */
#include "stats_view_model.h"

#include "app/session/app_session.h"
#include "core/time/learning_calendar.h"
#include "stats_source.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

StatsViewModel::StatsViewModel(QObject *parent) : QObject(parent) {}
StatsViewModel::~StatsViewModel() = default;

QObject *StatsViewModel::sessionObject() const { return _session; }
void StatsViewModel::setSessionObject(QObject *session) { setSession(qobject_cast<AppSession *>(session)); }

void StatsViewModel::setSession(AppSession *session) {
    if (session == _session)
        return;
    // The old source goes first; its destructor waits for any computation still running.
    _source.reset();
    _session = session;
    if (session) {
        // The source is owned here through the unique pointer, without a QObject parent.
        _source = std::make_unique<StatsSource>(*session);
        connect(_source.get(), &StatsSource::changed, this, &StatsViewModel::rebuild);
    }
    emit sessionChanged();
    rebuild();
}

QString StatsViewModel::title() const { return stats_texts::title(); }
QString StatsViewModel::overviewHeading() const { return stats_texts::overviewHeading(); }
QString StatsViewModel::note() const { return stats_texts::note(); }
QString StatsViewModel::chartHeading() const { return stats_texts::chartHeading(); }
QString StatsViewModel::chartSubtitle() const { return stats_texts::chartSubtitle(); }
QString StatsViewModel::sectionsHeading() const { return stats_texts::sectionsHeading(); }

void StatsViewModel::rebuild() {
    // Ready needs a report for the current subject built from every input's first value, not
    // merely one for the current subject.
    _ready = _source && _source->complete();
    if (_source && _source->current()) {
        show(_source->report());
    } else {
        // Nothing computed for this subject yet: zeros, "–" and empty bars.
        StatsReport empty;
        // The empty report still gets the recent days, so the chart keeps its day slots; without a
        // session days stays empty.
        if (_session)
            empty.days = StatsReport::lastDays({}, _session->nowTicker()->now(), LearningCalendar::instance());
        show(empty);
    }
    emit changed();
}

void StatsViewModel::show(const StatsReport &report) {
    _overview.clear();
    for (const auto &[label, value] : stats_texts::overviewLines(report))
        _overview << QVariantMap{{u"label"_s, label}, {u"value"_s, value}};

    _days.clear();
    // Bar height is answered over this scale, held to 0..1: scale 40 and 10 answered give 0.25.
    const double scale = double(report.chartScale());
    for (const StatsDay &day : report.days) {
        // A day without answers gets share 0; 7 correct of 10 give 0.7, and the clamp keeps the
        // share within 0..1.
        const double share = day.answered > 0 ? std::clamp(double(day.correct) / double(day.answered), 0.0, 1.0) : 0.0;
        _days << QVariantMap{{u"label"_s, stats_texts::dayLabel(day.dayKey)},
                             {u"answered"_s, day.answered},
                             {u"correct"_s, day.correct},
                             {u"height"_s, std::clamp(double(day.answered) / scale, 0.0, 1.0)},
                             {u"correctShare"_s, share}};
    }
    _chartSpoken = stats_texts::chartSpoken(report.chartSum());

    _sections.clear();
    for (const StatsSection &section : report.sections) {
        QVariantList topics;
        for (const StatsTopic &topic : section.topics)
            topics << QVariantMap{{u"label"_s, topic.label}, {u"line"_s, stats_texts::topicLine(topic.group)}};
        const StatsGroup &g = section.group;
        const QString line = stats_texts::sectionLine(g);
        _sections << QVariantMap{{u"key"_s, section.key},
                                 {u"title"_s, section.title},
                                 {u"line"_s, line},
                                 {u"fraction"_s, g.total > 0 ? double(g.answered) / double(g.total) : 0.0},
                                 {u"spoken"_s, QString(section.title + u", "_s + line)},
                                 {u"topics"_s, topics}};
    }
}

} // namespace lumora
