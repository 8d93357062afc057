#pragma once

#include "features/exams/domain/subject_page.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace lumora {

class AppSession;

/// The subject page of one area ("/faecher/:areaId") and the texts of the
/// subjects page: the figures, the packages, the head's layout for the top
/// inset, choosing the subject and the way back. Follows the progress, the
/// choice and the minute tick of the session.
class SubjectPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *session READ sessionObject WRITE setSessionObject NOTIFY sessionChanged)
    Q_PROPERTY(QString areaId READ areaId WRITE setAreaId NOTIFY areaIdChanged)
    /// The top safe-area inset the head runs under (0 on the desktop).
    Q_PROPERTY(qreal topInset READ topInset WRITE setTopInset NOTIFY topInsetChanged)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString masteredLine READ masteredLine NOTIFY changed)
    Q_PROPERTY(bool chosen READ chosen NOTIFY changed)
    /// Each: id, label, countLine, description (empty without one).
    Q_PROPERTY(QVariantList packages READ packages NOTIFY changed)
    Q_PROPERTY(qreal pictureHeight READ pictureHeight NOTIFY topInsetChanged)
    Q_PROPERTY(qreal backButtonTop READ backButtonTop NOTIFY topInsetChanged)
    Q_PROPERTY(qreal tagTop READ tagTop NOTIFY topInsetChanged)
    Q_PROPERTY(QString subjectsTitle READ subjectsTitle CONSTANT)
    Q_PROPERTY(QString footnote READ footnote CONSTANT)
    Q_PROPERTY(QString kicker READ kicker CONSTANT)
    Q_PROPERTY(QString packagesHeading READ packagesHeading CONSTANT)
    Q_PROPERTY(QString chooseLabel READ chooseLabel CONSTANT)
    Q_PROPERTY(QString chosenLabel READ chosenLabel CONSTANT)
    Q_PROPERTY(QString notFoundTitle READ notFoundTitle CONSTANT)
    Q_PROPERTY(QString notFoundText READ notFoundText CONSTANT)
    Q_PROPERTY(QString backLabel READ backLabel CONSTANT)
    Q_PROPERTY(QColor brandRed READ brandRed CONSTANT)
    /// The serif face of the packages' "§".
    Q_PROPERTY(QString serifFamily READ serifFamily CONSTANT)

public:
    explicit SubjectPageModel(QObject *parent = nullptr);

    QObject *sessionObject() const;
    void setSessionObject(QObject *session);
    void setSession(AppSession *session);
    QString areaId() const { return _areaId; }
    void setAreaId(const QString &areaId);
    qreal topInset() const { return _topInset; }
    void setTopInset(qreal inset);

    bool found() const { return _view.has_value(); }
    QString label() const { return _view ? _view->figures.label : QString(); }
    QString masteredLine() const { return _view ? _view->masteredLine : QString(); }
    bool chosen() const { return _view && _view->figures.chosen; }
    QVariantList packages() const { return _packages; }
    qreal pictureHeight() const { return subject_page::headLayout(_topInset).pictureHeight; }
    qreal backButtonTop() const { return subject_page::headLayout(_topInset).backButtonTop; }
    qreal tagTop() const { return subject_page::headLayout(_topInset).tagTop; }
    QString subjectsTitle() const { return subject_page::subjectsTitle(); }
    QString footnote() const { return subject_page::footnote(); }
    QString kicker() const { return subject_page::kicker(); }
    QString packagesHeading() const { return subject_page::packagesHeading(); }
    QString chooseLabel() const { return subject_page::chooseThis(); }
    QString chosenLabel() const { return subject_page::chosenThis(); }
    QString notFoundTitle() const { return subject_page::notFoundTitle(); }
    QString notFoundText() const { return subject_page::notFoundText(); }
    QString backLabel() const { return subject_page::back(); }
    QColor brandRed() const { return subject_page::brandRed(); }
    QString serifFamily() const;
    Q_INVOKABLE QColor packageBlock(bool dark) const { return subject_page::packageBlock(dark); }

    /// Makes the page's area the chosen subject; the page stays.
    Q_INVOKABLE void choose();
    /// Back where the page was opened from, or home when nothing is underneath.
    Q_INVOKABLE void back();
    /// After "Fach wählen" on the subjects page: back where it was opened
    /// from when there is a page underneath; otherwise the page stays.
    Q_INVOKABLE void closeIfPossible();

signals:
    void sessionChanged();
    void areaIdChanged();
    void topInsetChanged();
    void changed();

private:
    void recompute();

    QPointer<AppSession> _session;
    QList<QMetaObject::Connection> _connections;
    QString _areaId;
    qreal _topInset = 0;
    bool _closed = false;
    std::optional<SubjectPageView> _view;
    QVariantList _packages;
};

} // namespace lumora
