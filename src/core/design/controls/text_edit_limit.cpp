#include "text_edit_limit.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickTextDocument>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace lumora {

TextEditLimit::TextEditLimit(QObject *parent) : QObject(parent) {}

void TextEditLimit::setTarget(QQuickItem *target) {
    if (_target == target)
        return;
    if (_target)
        _target->removeEventFilter(this);
    _target = target;
    if (_target)
        _target->installEventFilter(this);
    emit targetChanged();
}

void TextEditLimit::setMaximumLength(int length) {
    if (_maximumLength == length)
        return;
    _maximumLength = length;
    emit maximumLengthChanged();
}

QString TextEditLimit::fitted(QString text, int room) {
    if (room <= 0)
        return {};
    // The document keeps "\r\n" as one paragraph break; counted as two, a
    // pasted text with Windows line ends would stop short of the limit.
    if (text.contains(u'\r'))
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.size() <= room)
        return text;
    qsizetype cut = room;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

int TextEditLimit::room(int replaced) const {
    const int length = _target->property("length").toInt();
    const int selected = _target->property("selectionEnd").toInt() - _target->property("selectionStart").toInt();
    return _maximumLength - length + selected + replaced;
}

void TextEditLimit::replaceSelection(const QString &text) {
    auto *document = _target->property("textDocument").value<QQuickTextDocument *>();
    if (!document || !document->textDocument())
        return;
    // One edit on the document: one undo step, and the TextEdit's own
    // cursor, which stands at the replaced range, moves on behind the text.
    QTextCursor cursor(document->textDocument());
    cursor.setPosition(_target->property("selectionStart").toInt());
    cursor.setPosition(_target->property("selectionEnd").toInt(), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

void TextEditLimit::paste(QClipboard::Mode mode) {
    if (!_target || _target->property("readOnly").toBool())
        return;
    const QString text = QGuiApplication::clipboard()->text(mode);
    const QString part = limited() ? fitted(text, room()) : text;
    if (!part.isEmpty())
        replaceSelection(part);
}

bool TextEditLimit::filterKey(QKeyEvent *event) {
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = event->text();
    // What the TextEdit would insert: a line break, or text that starts with
    // a printable character or a tab; every other key edits or moves.
    const bool inserts = lineBreak || (!typed.isEmpty() && (typed.front().isPrint() || typed.front() == u'\t'));
    if (!inserts)
        return false;
    const int needed = lineBreak ? 1 : int(typed.size());
    const int free = room();
    if (needed <= free)
        return false;
    if (!lineBreak && free > 0)
        replaceSelection(fitted(typed, free));
    return true;
}

bool TextEditLimit::filterInputMethod(QInputMethodEvent *event) {
    const QString commit = event->commitString();
    // The replaced range lies around the cursor; what the selection covers
    // of it is counted once.
    const int free = room(event->replacementLength());
    if (commit.isEmpty() || int(commit.size()) <= free)
        return false;
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(fitted(commit, free), event->replacementStart(), event->replacementLength());
    _forwarding = true;
    QCoreApplication::sendEvent(_target, &cut);
    _forwarding = false;
    return true;
}

bool TextEditLimit::eventFilter(QObject *watched, QEvent *event) {
    if (watched != _target || _forwarding || !_target || _target->property("readOnly").toBool())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return limited() && filterKey(static_cast<QKeyEvent *>(event));
    case QEvent::InputMethod:
        return limited() && filterInputMethod(static_cast<QInputMethodEvent *>(event));
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the primary selection on X11.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!limited() || mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        int position = 0;
        QMetaObject::invokeMethod(_target, "positionAt", Q_RETURN_ARG(int, position),
                                  Q_ARG(qreal, mouse->position().x()), Q_ARG(qreal, mouse->position().y()));
        _target->setProperty("cursorPosition", position);
        paste(QClipboard::Selection);
        return true;
    }
    default:
        return false;
    }
}

} // namespace lumora
