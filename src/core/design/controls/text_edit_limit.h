#pragma once

#include <QClipboard>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqml.h>

namespace lumora {

/// Keeps a QML TextEdit within `maximumLength` characters before the text
/// reaches its layout. A TextEdit has no limit of its own, and cutting the
/// text in its onTextChanged comes too late: a pasted megabyte is laid out
/// whole first, which stalls the page for seconds. So every insertion the
/// user makes — typed characters, every paste key of the platform, the
/// middle button's selection, input method commits — is cut to what fits
/// in place of the selection before the TextEdit sees it.
///
/// Text set from code is not watched: whoever sets it keeps to the limit.
class TextEditLimit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    /// 0 or less: no limit.
    Q_PROPERTY(int maximumLength READ maximumLength WRITE setMaximumLength NOTIFY maximumLengthChanged)

public:
    explicit TextEditLimit(QObject *parent = nullptr);

    QQuickItem *target() const { return _target; }
    void setTarget(QQuickItem *target);
    int maximumLength() const { return _maximumLength; }
    void setMaximumLength(int length);

    /// Pastes the clipboard's text over the selection, cut to what fits.
    Q_INVOKABLE void paste(QClipboard::Mode mode = QClipboard::Clipboard);

    /// The part of `text` that fits in `room` characters as the TextEdit
    /// counts them: a line break of "\r\n" is one, and a cut never splits a
    /// surrogate pair.
    static QString fitted(QString text, int room);

signals:
    void targetChanged();
    void maximumLengthChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool limited() const { return _target && _maximumLength > 0; }
    /// How many characters may replace the selection (and `replaced` more
    /// that an input method takes away).
    int room(int replaced = 0) const;
    /// Replaces the selection by `text`, leaving the cursor after it.
    void replaceSelection(const QString &text);
    bool filterKey(QKeyEvent *event);
    bool filterInputMethod(QInputMethodEvent *event);

    QPointer<QQuickItem> _target;
    int _maximumLength = 0;
    bool _forwarding = false;
};

} // namespace lumora
