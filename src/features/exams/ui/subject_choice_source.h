#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace lumora {

class AppSession;

/// The subject figures of one session, shared by every `SubjectChoiceModel`:
/// computed once per change of the progress, the choice or the minute, not
/// once per subject view on the screen.
class SubjectChoiceSource : public QObject {
    Q_OBJECT
public:
    /// The source of `session`, made on first use as its child.
    static SubjectChoiceSource *of(AppSession &session);

    /// One entry per area, as `SubjectChoiceModel::subjects` describes it.
    const QVariantList &subjects() const { return _subjects; }
    bool anyChosen() const { return _anyChosen; }
    const QString &chosenLabel() const { return _chosenLabel; }

signals:
    void changed();

private:
    explicit SubjectChoiceSource(AppSession &session);
    void recompute();

    AppSession &_session;
    QVariantList _subjects;
    QString _chosenLabel;
    bool _anyChosen = false;
};

} // namespace lumora
