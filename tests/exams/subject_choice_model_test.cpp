/*
 * Checks SubjectChoiceModel over a running session from SessionFixture, where the model reads the
 * catalog's areas and the stored active exam once setSession is called. It hands out one map per
 * area (chosen, line, facts, label, tileSpoken) and a set of picker and spoken texts that depend
 * on whether a valid choice exists. selectExam changes the session's exam at once, stores the row
 * later and then emits selected, after which busy is false. The model's openSubject and
 * openAllSubjects calls move the session's router.
 */
#include "features/exams/ui/subject_choice_model.h"

#include "../app/session_fixture.h"
#include "support/event_wait.h"

#include <QSignalSpy>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// With nothing stored, every map is unchosen, has a progress line ending in " gefestigt" and has
// three facts, and switchSpoken is empty.
TEST(SubjectChoiceModel, WithoutAChoiceNothingIsMarked) {
    SessionFixture fx;
    SubjectChoiceModel model;
    model.setSession(fx.session.get());
    EXPECT_FALSE(model.anyChosen());
    EXPECT_EQ(model.pickerTitle(), u"Fach wählen"_s);
    EXPECT_EQ(model.switchSpoken(), QString());
    // The list has one entry per catalog area. ASSERT stops the case here, so the loop never runs
    // over a list of the wrong size.
    ASSERT_EQ(model.subjects().size(), fx.boot->data().catalog->areas().size());
    for (const QVariant &entry : model.subjects()) {
        const QVariantMap subject = entry.toMap();
        EXPECT_FALSE(subject[u"chosen"_s].toBool());
        EXPECT_TRUE(subject[u"line"_s].toString().endsWith(u" gefestigt"_s));
        EXPECT_EQ(subject[u"facts"_s].toList().size(), 3);
    }
}

TEST(SubjectChoiceModel, SelectExamStoresTheChoiceAndMarksIt) {
    SessionFixture fx;
    SubjectChoiceModel model;
    model.setSession(fx.session.get());
    const QString area = fx.firstArea();
    QSignalSpy selected(&model, &SubjectChoiceModel::selected);

    model.selectExam(area);
    // The choice is in effect before the row is written.
    EXPECT_EQ(fx.session->examAreaId(), area);
    // The row is written after the session changes, so the case waits for selected before it reads
    // storedActiveExam. The signal's first argument is the chosen area id.
    ASSERT_TRUE(selected.wait(test::kEventWait));
    EXPECT_EQ(selected.at(0).at(0).toString(), area);
    EXPECT_EQ(fx.storedActiveExam(), area);
    EXPECT_FALSE(model.busy());

    EXPECT_TRUE(model.anyChosen());
    EXPECT_EQ(model.pickerTitle(), u"Fach wechseln"_s);
    // The chosen mark is expected on the first map because firstArea() is the area the test
    // selected.
    const QVariantMap first = model.subjects().first().toMap();
    EXPECT_TRUE(first[u"chosen"_s].toBool());
    EXPECT_TRUE(first[u"tileSpoken"_s].toString().endsWith(u", gewählt"_s));
    // switchSpoken is lineSpoken followed by ". Fach wechseln", and both are built from the chosen
    // map's label.
    EXPECT_EQ(model.switchSpoken(), u"Fach "_s + first[u"label"_s].toString() + u". Fach wechseln"_s);
    EXPECT_EQ(model.lineSpoken(), u"Fach "_s + first[u"label"_s].toString());
}

TEST(SubjectChoiceModel, AStaleStoredChoiceCountsAsNone) {
    SessionFixture fx;
    // waitForFinished makes sure the unknown id is stored before setSession reads it, so the model
    // really sees a stale choice.
    fx.session->settings()->setActiveExam(u"NoSuchArea"_s).waitForFinished();
    SubjectChoiceModel model;
    model.setSession(fx.session.get());
    EXPECT_FALSE(model.anyChosen());
    EXPECT_EQ(model.pickerTitle(), u"Fach wählen"_s);
    EXPECT_EQ(model.lineSpoken(), QString());
}

TEST(SubjectChoiceModel, OpensTheSubjectPages) {
    SessionFixture fx;
    SubjectChoiceModel model;
    model.setSession(fx.session.get());
    model.openSubject(fx.firstArea());
    // openSubject routes to "/faecher/" plus the area id, and openAllSubjects routes to the bare
    // "/faecher".
    EXPECT_EQ(fx.session->router()->location(), u"/faecher/"_s + fx.firstArea());
    model.openAllSubjects();
    EXPECT_EQ(fx.session->router()->location(), u"/faecher"_s);
}

TEST(SubjectChoiceModel, StacksOnlyAboveOnePointThree) {
    // The boundary is exclusive: 1.3 itself does not stack, while 1.31 does.
    EXPECT_FALSE(SubjectChoiceModel::stacks(1.3));
    EXPECT_TRUE(SubjectChoiceModel::stacks(1.31));
}

} // namespace
