/*
 * Backs the round setup page. It holds the mode, the optional explicit question ids and the
 * working QuizConfig, and turns QuizSetupRules into chip lists and texts for QML. It recounts the
 * questions the picker could supply whenever progress, daily stats, duel records, the chosen
 * subject or the clock change. The configuration is built only after the component has completed
 * and a session is attached, whichever happens last. After that, every edit goes through
 * setConfig, which recounts and emits changed. Starting passes the encoded configuration to the
 * launcher.
 */
#include "quiz_setup_model.h"

#include "app/session/app_session.h"
#include "core/time/learning_calendar.h"
#include "features/quiz/domain/question_picker.h"
#include "features/quiz/domain/quiz_format_error.h"
#include "quiz_setup_rules.h"
#include "round_launcher.h"
#include "watched.h"

#include <QTimeZone>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// Copies the progress map into the QHash form that the picker's constructor takes.
QHash<QString, QuestionProgress> progressHash(const ProgressMap &map) {
    QHash<QString, QuestionProgress> out;
    out.reserve(map.size());
    for (const auto &[id, progress] : map)
        out.insert(id, progress);
    return out;
}

// Looks for today's row by the learning calendar's day key; having no row for today counts as not
// done.
bool dailyRoundDoneToday(const AppSession &session) {
    const QString today = LearningCalendar::instance().dayKey(session.nowTicker()->now());
    for (const db::DailyStatRow &row : watched(session.dailyStats()))
        if (row.dayKey == today)
            return row.dailyRoundDone;
    return false;
}

} // namespace

QuizSetupModel::QuizSetupModel(QObject *parent) : SetupModelBase(parent) {}

QuizSetupModel::~QuizSetupModel() = default;

void QuizSetupModel::completed() { initialise(); }

// All five sources feed recount, which emits changed for the page to re-read. Calling initialise
// here covers a completion that arrived before the session.
void QuizSetupModel::attachSession() {
    if (_session) {
        const auto again = [this] { recount(); };
        connect(&_session->progressMap(), &db::WatchBase::changed, this, again);
        connect(&_session->dailyStats(), &db::WatchBase::changed, this, again);
        connect(&_session->duelRecords(), &db::WatchBase::changed, this, again);
        connect(_session, &AppSession::examAreaChanged, this, again);
        connect(_session->nowTicker(), &NowTicker::ticked, this, again);
    }
    if (_complete)
        initialise();
}

QString QuizSetupModel::modeName() const { return quizModeName(_mode); }

void QuizSetupModel::setModeName(const QString &name) {
    QuizMode mode = QuizMode::training;
    try {
        mode = parseQuizMode(name);
    } catch (const QuizFormatError &) {
        // The router admits only known modes; anything else sets up free training.
    }
    if (mode == _mode)
        return;
    _mode = mode;
    emit changed();
}

void QuizSetupModel::setQuestionIds(const QStringList &ids) {
    // An empty list is stored as no list, so the rules see no explicit ids instead of a round with
    // zero questions.
    const std::optional<QStringList> list = ids.isEmpty() ? std::nullopt : std::optional<QStringList>(ids);
    if (_questionIds == list)
        return;
    _questionIds = list;
    emit changed();
}

void QuizSetupModel::initialise() {
    // Builds the configuration once: an existing configuration or a missing session stops it. The
    // preferred sections from the settings seed the initial selection.
    if (_config || !_session)
        return;
    const QStringList preferred = _session->settings()->preferredSections();
    setConfig(QuizSetupRules::initialConfig(_mode, _questionIds, QSet<QString>(preferred.begin(), preferred.end())));
}

void QuizSetupModel::setConfig(QuizConfig config) {
    _config = std::move(config);
    recount();
}

// Counts the picker's candidates for the whole configuration, not the configured size; without a
// session or configuration the count is 0. changed is emitted even when the count is unchanged.
void QuizSetupModel::recount() {
    if (_session && _config) {
        const QuestionPicker picker(_session->examCatalog(), progressHash(watched(_session->progressMap())),
                                    _session->nowTicker()->now());
        _available = int(picker.candidates(*_config).size());
    } else {
        _available = 0;
    }
    emit changed();
}

// Before a configuration exists the stored mode is used; after that, the configuration's mode
// wins.
QString QuizSetupModel::title() const { return quizModeLabel(_config ? _config->mode() : _mode); }
QString QuizSetupModel::icon() const { return quizModeIcon(_config ? _config->mode() : _mode); }
QString QuizSetupModel::description() const { return quizModeDescription(_config ? _config->mode() : _mode); }

QVariantList QuizSetupModel::notes() const {
    QVariantList out;
    if (!_session || !_config)
        return out;
    const auto notes = QuizSetupRules::modeNotes(_config->mode(), dailyRoundDoneToday(*_session),
                                                 _session->boot().economy.rewards.dailyRound);
    for (const QuizSetupRules::ModeNote &note : notes)
        out << QVariantMap{{u"text"_s, note.text}, {u"icon"_s, note.icon}};
    return out;
}

bool QuizSetupModel::showSections() const {
    return _session && _config &&
           QuizSetupRules::showsSections(_config->mode(), _config->questionIds().has_value(),
                                         _session->examCatalog()->sections().size());
}

QVariantList QuizSetupModel::sectionChips() const {
    QVariantList out;
    if (!showSections())
        return out;
    for (const Section *section : _session->examCatalog()->sections())
        out << QVariantMap{{u"key"_s, section->key()},
                           {u"label"_s, QuizSetupRules::sectionChipLabel(*section)},
                           {u"selected"_s, _config->sectionKeys().contains(section->key())}};
    return out;
}

bool QuizSetupModel::showSize() const { return _config && QuizSetupRules::showsSize(_config->mode()); }

QVariantList QuizSetupModel::sizeChips() const {
    QVariantList out;
    if (!showSize())
        return out;
    for (int size : QuizSetupRules::sizeOptions(_config->mode()))
        out << QVariantMap{{u"value"_s, size},
                           {u"label"_s, QString::number(size)},
                           {u"selected"_s, _config->questionCount() == size}};
    return out;
}

bool QuizSetupModel::showTime() const { return _config && _config->mode() == QuizMode::exam; }

QVariantList QuizSetupModel::timeChips() const {
    QVariantList out;
    if (!showTime())
        return out;
    // The configuration's current minutes decide which time chip is marked as selected.
    const int current = QuizSetupRules::minutesOf(*_config);
    for (int minutes : QuizSetupRules::minuteOptions())
        out << QVariantMap{{u"value"_s, minutes},
                           {u"label"_s, QString(QString::number(minutes) + u" min"_s)},
                           {u"selected"_s, current == minutes}};
    return out;
}

bool QuizSetupModel::isDuel() const { return _config && _config->mode() == QuizMode::duel; }

QVariantList QuizSetupModel::presetChips() const {
    QVariantList out;
    if (!isDuel())
        return out;
    const QList<QuizSetupRules::DuelPreset> &presets = QuizSetupRules::duelPresets();
    // Each chip carries its list index, and choosePreset uses that index to look up the same
    // preset.
    for (qsizetype i = 0; i < presets.size(); ++i)
        out << QVariantMap{{u"index"_s, int(i)},
                           {u"label"_s, QuizSetupRules::duelPresetLabel(presets.at(i))},
                           {u"selected"_s, QuizSetupRules::isPreset(*_config, presets.at(i))}};
    return out;
}

QString QuizSetupModel::duelRecord() const {
    // The duel record is looked up by a comparison key built with the session's current subject,
    // the one the launcher will apply. An empty exam area id becomes no area.
    if (!isDuel() || !_session)
        return {};
    // The record belongs to the rules with the subject the round will get.
    QuizConfig::Fields fields = _config->fields();
    const QString area = _session->examAreaId();
    fields.areaId = area.isEmpty() ? std::nullopt : std::optional<QString>(area);
    const QString key = QuizConfig(fields).comparisonKey();
    return QuizSetupRules::duelRecordText(QuizSetupRules::recordFor(watched(_session->duelRecords()), key));
}

QString QuizSetupModel::availabilityText() const {
    return _config ? QuizSetupRules::availability(_available, _config->questionCount()).text : QString();
}

QString QuizSetupModel::startLabel() const { return QuizSetupRules::startLabel(_available); }

// Offered only for the mistakes mode when no question is available.
bool QuizSetupModel::showToTraining() const {
    return _config && _available == 0 && _config->mode() == QuizMode::mistakes;
}

// Only in review mode with nothing available: shows when the earliest progress entry becomes due,
// in the system time zone, or in UTC when that zone is invalid.
QString QuizSetupModel::nextDue() const {
    if (!_session || !_config || _available > 0 || _config->mode() != QuizMode::review)
        return {};
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return QuizSetupRules::nextDueText(QuizSetupRules::earliestDue(watched(_session->progressMap())),
                                       zone.isValid() ? zone : QTimeZone::utc());
}

QString QuizSetupModel::configJson() const { return _config ? _config->encode() : QString(); }

QVariantMap QuizSetupModel::labels() {
    return {{u"sectionsTitle"_s, QuizSetupRules::sectionsTitle()},
            {u"sectionsSubtitle"_s, QuizSetupRules::sectionsSubtitle()},
            {u"sizeTitle"_s, QuizSetupRules::sizeTitle()},
            {u"timeTitle"_s, QuizSetupRules::timeTitle()},
            {u"timeSubtitle"_s, QuizSetupRules::timeSubtitle()},
            {u"rulesTitle"_s, QuizSetupRules::rulesTitle()},
            {u"rulesSubtitle"_s, QuizSetupRules::rulesSubtitle()},
            {u"duelPauseNote"_s, QuizSetupRules::duelPauseNote()},
            {u"toTraining"_s, QuizSetupRules::toTraining()},
            {u"back"_s, u"Zurück"_s}};
}

void QuizSetupModel::toggleSection(const QString &key) {
    if (_session && _config)
        setConfig(QuizSetupRules::toggledSection(*_config, *_session->examCatalog(), key));
}

void QuizSetupModel::setSize(int size) {
    if (_config)
        setConfig(QuizSetupRules::withSize(*_config, size));
}

void QuizSetupModel::setMinutes(int minutes) {
    if (_config)
        setConfig(QuizSetupRules::withMinutes(*_config, minutes));
}

// An index outside the preset list is ignored, not clamped.
void QuizSetupModel::choosePreset(int index) {
    const QList<QuizSetupRules::DuelPreset> &presets = QuizSetupRules::duelPresets();
    if (_config && index >= 0 && index < presets.size())
        setConfig(QuizSetupRules::withPreset(*_config, presets.at(index)));
}

// Forwards only when a configuration exists and canStart allows it; the launcher then handles the
// busy state and the subject step.
void QuizSetupModel::start() {
    if (_config && canStart())
        _launcher->start(_config->encode());
}

// Replaces this page instead of pushing training on top of it.
void QuizSetupModel::openTraining() {
    if (_session)
        _session->router()->replace(u"/spielen/einrichten/training"_s);
}

void QuizSetupModel::back() {
    if (_session)
        _session->router()->pop();
}

} // namespace lumora
