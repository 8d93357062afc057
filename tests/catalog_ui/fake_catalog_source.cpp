/*
 * Builds in-memory catalogs for the catalog UI tests and a fake catalog source for models to
 * observe. makeQuestion derives the area from the section id and fills answers according to the
 * question type. smallCatalog builds two areas with seven questions, among them one read-only
 * question, one without a section id and one carrying full metadata; catalogOf builds a one-topic
 * catalog with chosen numbers of playable and read-only questions. FakeCatalogSource keeps the
 * exam area, per-question progress, the clock and notes in memory. Each setter emits the matching
 * change signal so an observing model reruns its work, and note requests wait in a queue until
 * deliverNotes answers them.
 */
#include "fake_catalog_source.h"

namespace lumora::test {

using namespace Qt::Literals::StringLiterals;

Question makeQuestion(const QString &id, const QString &sectionId, const QString &topicId, QuestionType type,
                      bool playable) {
    Question q;
    q.id = id;
    // Sections starting with "str", or no section at all, belong to CriminalLaw, and any other
    // belongs to CivilProcedure. For example "zpr-a" gives CivilProcedure and an empty QString
    // gives CriminalLaw.
    q.areaId = sectionId.startsWith(u"str"_s) || sectionId.isEmpty() ? u"CriminalLaw"_s : u"CivilProcedure"_s;
    // An empty section id leaves sectionId unset, which makes the question sectionless.
    if (!sectionId.isEmpty())
        q.sectionId = sectionId;
    q.topicId = topicId;
    q.topic = u"Thema "_s + topicId;
    q.type = type;
    q.prompt = u"Frage "_s + id + u" zur Klage?"_s;
    // Choice, yes/no and ordering questions get three answers, with "a" correct and the order b,
    // a, c; all other types get accepted text answers instead.
    if (type == QuestionType::singleChoice || type == QuestionType::multipleChoice || type == QuestionType::yesNo
        || type == QuestionType::ordering) {
        q.answers = {{u"a"_s, u"Erste <b>Antwort</b>"_s}, {u"b"_s, u"Zweite"_s}, {u"c"_s, u"Dritte"_s}};
        q.correctAnswerIds = QStringList{u"a"_s};
        q.correctOrder = QStringList{u"b"_s, u"a"_s, u"c"_s};
    } else {
        q.acceptedTextAnswers = QStringList{u"35"_s, u"35a"_s};
    }
    q.playable = playable;
    q.solutionHash = u"h"_s;
    q.revision = u"1"_s;
    q.sourceFile = u"catalog.json"_s;
    q.sourcePointer = u"#"_s + id;
    return q;
}

std::shared_ptr<const Catalog> smallCatalog() {
    CatalogContent c;
    c.catalogVersion = u"2026.12.1-abc"_s;
    c.importedOn = u"2026-12-15"_s;
    c.legalNotice = u"Hinweis"_s;
    // Each topic lists id, title, question count and playable count. t1's 3 and 2 match ZPR-001 to
    // ZPR-003, one of which is built unplayable.
    Section s1{u"zpr-a"_s, u"CivilProcedure"_s, u"Erkenntnisverfahren"_s,
               {{u"t1"_s, u"Klage"_s, 3, 2}, {u"t2"_s, u"Beweis"_s, 1, 1}, {u"t3"_s, u"Urteil"_s, 1, 1}}};
    Section s2{u"zpr-b"_s, u"CivilProcedure"_s, u"Exekution"_s, {{u"t4"_s, u"Pfändung"_s, 1, 1}}};
    // The criminal law section has no id, so texts built from it fall back to its title.
    Section s3{std::nullopt, u"CriminalLaw"_s, u"Besonderer Teil"_s, {{u"t5"_s, u"Diebstahl"_s, 1, 1}}};
    c.areas = {Area{u"CivilProcedure"_s, u"Zivilverfahrensrecht"_s, {s1, s2}},
               Area{u"CriminalLaw"_s, u"Strafrecht"_s, {s3}}};
    c.questions = {makeQuestion(u"ZPR-001"_s, u"zpr-a"_s, u"t1"_s, QuestionType::singleChoice),
                   makeQuestion(u"ZPR-002"_s, u"zpr-a"_s, u"t1"_s, QuestionType::multipleChoice),
                   makeQuestion(u"ZPR-003"_s, u"zpr-a"_s, u"t1"_s, QuestionType::yesNo, false),
                   makeQuestion(u"ZPR-004"_s, u"zpr-a"_s, u"t2"_s, QuestionType::ordering),
                   makeQuestion(u"ZPR-005"_s, u"zpr-a"_s, u"t3"_s, QuestionType::paragraphInput),
                   makeQuestion(u"ZPR-006"_s, u"zpr-b"_s, u"t4"_s, QuestionType::gapText),
                   makeQuestion(u"STR-001"_s, QString(), u"t5"_s, QuestionType::shortText)};
    // Only the first question gets difficulty, explanation, citation, source, exam date and case
    // study, so texts and pages that need them use ZPR-001.
    c.questions[0].difficulty = Difficulty::easy;
    c.questions[0].explanation = u"Weil es das Gesetz so sagt."_s;
    c.questions[0].citation = u"§ 226 ZPO"_s;
    c.questions[0].sourceUrl = u"https://www.ris.bka.gv.at/NormDokument.wxe?Paragraf=226"_s;
    c.questions[0].examDate = u"2026-06-23"_s;
    c.questions[0].caseStudy = CaseStudyRef{u"cs1"_s, u"Der Fall Huber"_s, u"Huber klagt Maier."_s, 1, 2};
    c.questions[1].reviewNotes = {u"Lösung prüfen."_s, u"Quelle fehlt."_s};
    // ZPR-003, built unplayable above, also gets a read-only reason.
    c.questions[2].readOnlyReason = u"Die Rechtslage ist strittig."_s;
    return Catalog::create(std::move(c));
}

std::shared_ptr<const Catalog> catalogOf(int playable, int readOnly) {
    CatalogContent c;
    c.catalogVersion = u"v1"_s;
    c.importedOn = u"2026-12-15"_s;
    Section s{u"zpr-a"_s, u"CivilProcedure"_s, u"Erkenntnisverfahren"_s,
              {{u"t1"_s, u"Klage"_s, playable + readOnly, playable}}};
    c.areas = {Area{u"CivilProcedure"_s, u"Zivilverfahrensrecht"_s, {s}}};
    for (int i = 0; i < playable + readOnly; ++i) {
        // Ids are zero-padded to three digits, and the first playable indices are playable. For
        // example, catalogOf(3, 7) gives playable Q-000 to Q-002 and read-only Q-003 to Q-009.
        c.questions << makeQuestion(u"Q-%1"_s.arg(i, 3, 10, QChar(u'0')), u"zpr-a"_s, u"t1"_s,
                                    QuestionType::singleChoice, i < playable);
    }
    return Catalog::create(std::move(c));
}

FakeCatalogSource::FakeCatalogSource(std::shared_ptr<const Catalog> catalog, QString examAreaId)
    : _catalog(std::move(catalog)), _examAreaId(std::move(examAreaId)) {}

std::shared_ptr<const Catalog> FakeCatalogSource::examCatalog() const {
    // An empty exam area serves the whole catalog; otherwise the view is limited to that area.
    return _examAreaId.isEmpty() ? _catalog : _catalog->forArea(_examAreaId);
}

void FakeCatalogSource::chooseExam(const QString &areaId) {
    // examChanged is emitted on every call, even when the area does not change.
    _examAreaId = areaId;
    emit examChanged();
}

void FakeCatalogSource::setFavorite(const QString &questionId, bool favorite) {
    // Each write is recorded. The stored progress, or a default one if none exists, then changes
    // only its favourite flag and goes through setProgress, so progressChanged fires.
    favoriteWrites << qMakePair(questionId, favorite);
    QuestionProgress p = _progress.value(questionId);
    p.favorite = favorite;
    setProgress(questionId, p);
}

void FakeCatalogSource::saveNote(const QString &questionId, const QString &text) {
    // The raw text is recorded. A note that is empty after trimming is deleted; any other is
    // stored trimmed.
    savedNotes << qMakePair(questionId, text);
    if (text.trimmed().isEmpty())
        notes.remove(questionId);
    else
        notes.insert(questionId, text.trimmed());
}

void FakeCatalogSource::requestNote(const QString &questionId, NoteCallback done) {
    // The callback is queued and not called here, so tests decide when a requested note arrives.
    _noteRequests << qMakePair(questionId, std::move(done));
}

void FakeCatalogSource::setProgress(const QString &questionId, const QuestionProgress &progress) {
    _progress.insert(questionId, progress);
    emit progressChanged();
}

void FakeCatalogSource::setNow(Instant now) {
    _now = now;
    emit nowChanged();
}

void FakeCatalogSource::deliverNotes() {
    // The queue is emptied before the callbacks run, so a callback that requests again adds to a
    // new queue instead of the one being walked. A question with no stored note is answered with
    // nullopt.
    const auto requests = std::exchange(_noteRequests, {});
    for (const auto &[id, done] : requests)
        done(notes.contains(id) ? std::optional<QString>(notes.value(id)) : std::nullopt);
}

} // namespace lumora::test
