/*
 * Runs a save dialog over the file system. start takes the opening folder from a file URL, walking
 * up to the nearest existing folder, and the suggested name. openFolder and goUp relist the folder
 * into _entries inside a model reset, so views reread every row. submit turns the typed text into
 * a path and either enters a folder, sets errorText, asks before replacing (holding the path in
 * _pendingReplace until confirmReplace or keepExisting), or emits chosen. setError and
 * setPendingReplace signal only on a real change.
 */
#include "save_dialog_model.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

#include <climits>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// The picture is written under its name plus a seven-character tail first
// and renamed once it is complete, so that tail must fit in a name too.
constexpr qsizetype kLongestName = NAME_MAX - 7;

// Wraps a name in German low-high quotation marks for the messages below.
QString quoted(const QString &text) { return u"„"_s + text + u"“"_s; }

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

// Case-insensitive, so "Bild.PNG" counts as a picture and gets no second ".png".
bool isPng(const QString &path) { return path.endsWith(u".png"_s, Qt::CaseInsensitive); }

} // namespace

SaveDialogModel::SaveDialogModel(QObject *parent) : QAbstractListModel(parent) {}

int SaveDialogModel::rowCount(const QModelIndex &parent) const {
    // A flat list: a valid parent has no child rows.
    return parent.isValid() ? 0 : int(_entries.size());
}

QVariant SaveDialogModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= _entries.size())
        return {};
    const Entry &entry = _entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return entry.name;
    case IsFolderRole:
        return entry.isFolder;
    case PathRole:
        // Joined at read time, so the path always follows the folder shown now.
        return QDir(_folder).filePath(entry.name);
    default:
        return {};
    }
}

QHash<int, QByteArray> SaveDialogModel::roleNames() const {
    return {{NameRole, "name"}, {IsFolderRole, "isFolder"}, {PathRole, "path"}};
}

QString SaveDialogModel::folderLabel() const { return native(_folder); }

// An empty _folder (before start) and the root both have no parent to go to.
bool SaveDialogModel::canGoUp() const { return !_folder.isEmpty() && !QDir(_folder).isRoot(); }

QString SaveDialogModel::emptyText() const {
    // _readable is set by list(), so an unreadable folder is not described as merely empty.
    return _readable ? u"Hier gibt es keine Ordner und keine PNG-Bilder."_s
                     : u"Dieser Ordner lässt sich nicht lesen."_s;
}

QString SaveDialogModel::replaceQuestion() const {
    if (_pendingReplace.isEmpty())
        return {};
    // For "/home/a/Bild.png" this reads „Bild.png“ gibt es in „/home/a“ schon, with the folder in
    // native separators.
    const QFileInfo file(_pendingReplace);
    return quoted(file.fileName()) + u" gibt es in "_s + quoted(native(file.absolutePath())) +
           u" schon. Möchtest du die Datei ersetzen?"_s;
}

QString SaveDialogModel::nameLabel() { return u"Dateiname"_s; }
QString SaveDialogModel::upLabel() { return u"Übergeordneter Ordner"_s; }
QString SaveDialogModel::cancelLabel() { return u"Abbrechen"_s; }
QString SaveDialogModel::replaceTitle() { return u"Datei ersetzen?"_s; }
QString SaveDialogModel::replaceLabel() { return u"Ersetzen"_s; }

void SaveDialogModel::start(const QUrl &folder, const QUrl &suggested) {
    // A URL that is not a local file gives an empty path, and the home folder is used instead.
    QString path = folder.isLocalFile() ? folder.toLocalFile() : QString();
    if (path.isEmpty())
        path = QDir::homePath();
    path = QDir::cleanPath(QDir(path).absolutePath());
    // A folder removed meanwhile: its nearest existing parent is the best guess.
    while (!QFileInfo(path).isDir() && !QDir(path).isRoot())
        path = QFileInfo(path).absolutePath();
    // Only the file name of `suggested` is kept; its folder is ignored.
    const QString name = suggested.isLocalFile() ? QFileInfo(suggested.toLocalFile()).fileName() : QString();
    if (name != _suggestedName) {
        _suggestedName = name;
        emit suggestedNameChanged();
    }
    // Drops a replace question left over from an earlier opening of the dialog.
    setPendingReplace({});
    openFolder(path);
}

void SaveDialogModel::openFolder(const QString &path) {
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    _folder = clean;
    // The model is reset before folderChanged, so emptyText and the rows agree when the signal
    // arrives.
    list();
    setError({});
    // Even the same folder may list other entries now, or no longer be readable.
    emit folderChanged();
}

void SaveDialogModel::goUp() {
    if (canGoUp())
        openFolder(QFileInfo(_folder).absolutePath());
}

void SaveDialogModel::clearError() { setError({}); }

void SaveDialogModel::list() {
    QDir dir(_folder);
    // With AllDirs, folders are listed whatever their name, while the name filter keeps only *.png
    // files; without the Hidden flag, hidden entries are left out.
    dir.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    dir.setNameFilters({u"*.png"_s});
    // An unreadable folder lists no entries; this flag lets emptyText say why.
    _readable = dir.isReadable();
    QList<Entry> entries;
    for (const QFileInfo &info : dir.entryInfoList())
        entries.append({info.fileName(), info.isDir()});
    // Numeric mode sorts "Bild 2" before "Bild 10"; case is ignored.
    QCollator collator{QLocale(QLocale::German, QLocale::Austria)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // Folders come before files; stable_sort keeps the listing order of names the collator treats
    // as equal.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        if (a.isFolder != b.isFolder)
            return a.isFolder;
        return collator.compare(a.name, b.name) < 0;
    });
    beginResetModel();
    _entries = std::move(entries);
    endResetModel();
}

QString SaveDialogModel::placeOf(const QString &name) const {
    QString path;
    // Only "~" and "~/…" start at home; "~bob" is an ordinary name in the shown folder.
    if (name == u"~"_s || name.startsWith(u"~/"_s))
        path = QDir::homePath() + name.mid(1);
    else if (QDir::isAbsolutePath(name))
        path = name;
    else
        path = QDir(_folder).filePath(name);
    // Collapses "..": from /home/a/Desktop, "../Bilder/x" becomes /home/a/Bilder/x.
    return QDir::cleanPath(path);
}

QString SaveDialogModel::pathFor(const QString &typed) const {
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return {};
    const QString path = placeOf(name);
    // "Urkunde" becomes ".../Urkunde.png", an existing folder name stays a folder path, and
    // "a.PNG" stays as it is.
    return isPng(path) || QFileInfo(path).isDir() ? path : path + u".png"_s;
}

bool SaveDialogModel::canSubmit(const QString &typed) { return !typed.trimmed().isEmpty(); }

int SaveDialogModel::stemLength(const QString &name) {
    // "Urkunde.png" gives 7; a bare ".png" gives 4, so the whole name is selected.
    return isPng(name) && name.size() > 4 ? int(name.size()) - 4 : int(name.size());
}

void SaveDialogModel::submit(const QString &typed) {
    if (!canSubmit(typed)) {
        setError(u"Gib einen Dateinamen ein."_s);
        return;
    }
    const QString name = typed.trimmed();
    const QString path = pathFor(name);
    const QFileInfo target(path);
    // An existing folder is entered instead of being saved over.
    if (target.isDir()) {
        openFolder(path);
        emit folderEntered();
        return;
    }
    const QFileInfo parent(target.absolutePath());
    // A trailing slash asks for a folder, never for a file of that name.
    if (name.endsWith(u'/') || !parent.exists()) {
        // "neu/" yields the path …/neu.png; the message names placeOf("neu/"), the cleaned …/neu
        // without the slash.
        const QString missing = name.endsWith(u'/') ? placeOf(name) : parent.absoluteFilePath();
        setError(u"Den Ordner "_s + quoted(native(missing)) + u" gibt es nicht."_s);
        return;
    }
    // The parent exists but is a file.
    if (!parent.isDir()) {
        setError(quoted(native(parent.absoluteFilePath())) + u" ist kein Ordner."_s);
        return;
    }
    // The length is measured in encoded bytes, so an umlaut may count as more than one.
    if (QFile::encodeName(target.fileName()).size() > kLongestName) {
        setError(u"Der Name ist zu lang."_s);
        return;
    }
    // A link counts as a file there even when it leads nowhere: saving replaces it.
    if (target.exists() || target.isSymLink()) {
        setPendingReplace(path);
        emit replaceAsked();
        return;
    }
    // Clears any stale complaint before the file is handed on.
    setError({});
    // fromLocalFile keeps "#", "%" and "?" part of the path.
    emit chosen(QUrl::fromLocalFile(path));
}

void SaveDialogModel::confirmReplace() {
    // Nothing is pending, for example after a second press, so nothing is chosen.
    if (_pendingReplace.isEmpty())
        return;
    const QString path = _pendingReplace;
    // The question is cleared before chosen, so it is already gone when listeners react.
    setPendingReplace({});
    emit chosen(QUrl::fromLocalFile(path));
}

void SaveDialogModel::keepExisting() { setPendingReplace({}); }

void SaveDialogModel::setError(const QString &text) {
    if (text == _errorText)
        return;
    _errorText = text;
    emit errorTextChanged();
}

void SaveDialogModel::setPendingReplace(const QString &path) {
    if (path == _pendingReplace)
        return;
    _pendingReplace = path;
    emit replaceQuestionChanged();
}

} // namespace lumora
