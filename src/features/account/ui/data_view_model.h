#pragma once

#include "app/session/app_session.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

#include <functional>

namespace lumora {

class BackendException;

/// "Daten": the export of everything stored as one file, and the three
/// destructive actions behind one shared confirmation dialog. Every outcome,
/// failures included, ends in a snack bar message.
class DataViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumora::AppSession *session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString exportSection READ exportSection CONSTANT)
    Q_PROPERTY(QString exportText READ exportText CONSTANT)
    Q_PROPERTY(QString exportLabel READ exportLabel CONSTANT)
    Q_PROPERTY(bool exportBusy READ exportBusy NOTIFY exportBusyChanged)
    Q_PROPERTY(QString dangerSection READ dangerSection CONSTANT)
    Q_PROPERTY(QString dangerSubtitle READ dangerSubtitle CONSTANT)
    /// Per tile: action ("reset", "signOut", "delete"), title, description, button.
    Q_PROPERTY(QVariantList dangerTiles READ dangerTiles CONSTANT)
    Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT)

public:
    explicit DataViewModel(QObject *parent = nullptr);

    AppSession *session() const { return _session; }
    void setSession(AppSession *session);
    /// Where exports go; the documents folder unless a test names another.
    void setExportDirectory(std::function<QString()> directory) { _directory = std::move(directory); }

    static QString title();
    static QString exportSection();
    static QString exportText();
    static QString exportLabel();
    bool exportBusy() const { return _exportBusy; }
    static QString dangerSection();
    static QString dangerSubtitle();
    static QVariantList dangerTiles();
    static QString cancelLabel();

    /// The confirmation of an action: title, body, actionLabel, word (empty:
    /// none asked) and wordPrompt.
    Q_INVOKABLE static QVariantMap confirmation(const QString &action);
    /// Whether the typed text, blanks around it removed, is the word exactly.
    Q_INVOKABLE static bool confirms(const QString &word, const QString &typed);

    Q_INVOKABLE void exportData();
    /// Runs a confirmed action.
    Q_INVOKABLE void run(const QString &action);

signals:
    void sessionChanged();
    void exportBusyChanged();
    /// How an action ended, while this model lives. With `shownByApp` the
    /// running app's snack bar shows it (through `AppSession::notify`, also
    /// after the page has gone: the export and the deletion); otherwise the
    /// page's own snack bar shows it (the reset and the sign-out).
    void message(const QString &text, bool shownByApp);

private:
    void resetProgress();
    void signOut();
    void deleteServerProfile();
    enum class Reach { page, outlivesPage };
    /// Ends an action with its snack bar text, from the event loop.
    static void reply(QPointer<DataViewModel> self, QPointer<AppSession> session, const QString &text, Reach reach,
                      bool exportEnded = false);
    /// A refusal that says the server profile no longer exists.
    static bool serverProfileIsGone(const BackendException &error);

    QPointer<AppSession> _session;
    std::function<QString()> _directory;
    bool _exportBusy = false;
};

} // namespace lumora
