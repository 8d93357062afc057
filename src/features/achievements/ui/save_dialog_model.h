#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtQml/qqml.h>

namespace lumora {

/// The save dialog's folder and the decision what a typed name means.
///
/// The rows are the folder's subfolders and PNG pictures, folders first,
/// hidden entries left out. A typed name is taken as the learner wrote it:
/// a plain name lies in the shown folder, a name with slashes is a path from
/// it, "~" starts at the home folder and an absolute path stands for itself.
/// Spaces, umlauts, "#", "%" and "?" are just letters of the name, since
/// paths are never passed through URL syntax here. ".png" is added when the
/// name does not end in it. A name that leads to a folder opens that folder;
/// an existing file is replaced only once the learner has confirmed it.
class SaveDialogModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    /// The folder as the system writes paths, for the line above the list.
    Q_PROPERTY(QString folderLabel READ folderLabel NOTIFY folderChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
    /// What the list says when it has no rows.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY folderChanged)
    /// The name the dialog offers, filled into the name field.
    Q_PROPERTY(QString suggestedName READ suggestedName NOTIFY suggestedNameChanged)
    /// Why the typed name cannot be saved; empty when nothing is wrong.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    /// The question before an existing file is replaced.
    Q_PROPERTY(QString replaceQuestion READ replaceQuestion NOTIFY replaceQuestionChanged)
    Q_PROPERTY(QString nameLabel READ nameLabel CONSTANT)
    Q_PROPERTY(QString upLabel READ upLabel CONSTANT)
    Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT)
    Q_PROPERTY(QString replaceTitle READ replaceTitle CONSTANT)
    Q_PROPERTY(QString replaceLabel READ replaceLabel CONSTANT)

public:
    enum Role { NameRole = Qt::UserRole + 1, IsFolderRole, PathRole };
    Q_ENUM(Role)

    explicit SaveDialogModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString folder() const { return _folder; }
    QString folderLabel() const;
    bool canGoUp() const;
    QString emptyText() const;
    QString suggestedName() const { return _suggestedName; }
    QString errorText() const { return _errorText; }
    QString replaceQuestion() const;
    static QString nameLabel();
    static QString upLabel();
    static QString cancelLabel();
    static QString replaceTitle();
    static QString replaceLabel();

    /// Shows `folder` (a file URL; the nearest existing folder above it when
    /// it is gone) and offers the file name of `suggested`.
    Q_INVOKABLE void start(const QUrl &folder, const QUrl &suggested);
    /// Shows the folder at `path`.
    Q_INVOKABLE void openFolder(const QString &path);
    Q_INVOKABLE void goUp();
    /// Forgets the last complaint, as soon as the learner edits the name.
    Q_INVOKABLE void clearError();

    /// The file a typed name stands for: absolute, clean, ending in ".png".
    /// Empty for a blank name.
    QString pathFor(const QString &typed) const;
    /// Whether "Speichern" has a name to go by: anything but blanks.
    Q_INVOKABLE static bool canSubmit(const QString &typed);
    /// How much of a file name comes before its ".png", the part selected
    /// for typing over when the dialog opens.
    Q_INVOKABLE static int stemLength(const QString &name);

    /// "Speichern" with `typed` in the name field: opens the folder it names,
    /// says what is wrong with it, asks before replacing a file, or chooses
    /// the file.
    Q_INVOKABLE void submit(const QString &typed);
    /// The learner agreed to replace the file asked about.
    Q_INVOKABLE void confirmReplace();
    /// The learner kept the file asked about; the dialog stays open.
    Q_INVOKABLE void keepExisting();

signals:
    void folderChanged();
    void suggestedNameChanged();
    void errorTextChanged();
    void replaceQuestionChanged();
    /// A typed name led to a folder, which is shown now.
    void folderEntered();
    /// The file at this place exists; ask with `replaceQuestion`.
    void replaceAsked();
    /// The learner's file, as a file URL.
    void chosen(const QUrl &file);

private:
    struct Entry {
        QString name;
        bool isFolder = false;
    };

    /// Where a typed, trimmed name leads, before ".png" is added.
    QString placeOf(const QString &name) const;
    void setError(const QString &text);
    void setPendingReplace(const QString &path);
    void list();

    QString _folder;
    QString _suggestedName;
    QString _errorText;
    QString _pendingReplace;
    bool _readable = true;
    QList<Entry> _entries;
};

} // namespace lumora
