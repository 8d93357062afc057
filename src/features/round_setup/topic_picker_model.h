#pragma once

#include "topic_picker.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace lumora {

/// The topic picker page's state: a `TopicPicker` with the search text and
/// the tab shown, as ready lists for QML. Made by the training setup model
/// for the sections of the current choice; it reads and writes nothing else.
class TopicPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the training setup for its current choice")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY changed)
    Q_PROPERTY(bool searchMode READ searchMode NOTIFY changed)
    Q_PROPERTY(bool showTabs READ showTabs NOTIFY changed)
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(QVariantMap section READ section NOTIFY changed)
    Q_PROPERTY(QVariantList topics READ topics NOTIFY changed)
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)
    Q_PROPERTY(bool noHit READ noHit NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString summaryCaption READ summaryCaption NOTIFY changed)
    Q_PROPERTY(bool canReset READ canReset NOTIFY changed)
    Q_PROPERTY(QVariantMap labels READ labels CONSTANT)

public:
    TopicPickerModel(QList<Section> sections, QSet<QString> selected, QObject *parent = nullptr);

    const TopicPicker &picker() const { return _picker; }

    QString searchText() const { return _searchText; }
    void setSearchText(const QString &text);
    /// The tab index as set; the page shows it clamped to the sections.
    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);
    bool searchMode() const { return !TopicPicker::query(_searchText).isEmpty(); }
    bool showTabs() const { return _picker.showsTabs(_searchText); }
    /// Each tab: index, title, subLine, accessible, current.
    QVariantList tabs() const;
    /// The section of the tab shown: visible, label, subLine, button.
    QVariantMap section() const;
    /// The tab's topics; each: id, label, count, selected.
    QVariantList topics() const;
    /// Search hits by section; each: header, showHeader, topics.
    QVariantList groups() const;
    bool noHit() const { return searchMode() && _picker.search(_searchText).isEmpty(); }
    QString summary() const { return _picker.summary(); }
    QString summaryCaption() const { return _picker.summaryCaption(); }
    bool canReset() const { return !_picker.selected().isEmpty(); }
    static QVariantMap labels();

    Q_INVOKABLE void toggle(const QString &topicId, bool selected);
    /// "Alle wählen" / "Alle abwählen" of the tab shown.
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void reset();
    /// "Übernehmen": hands the chosen ids over.
    Q_INVOKABLE void accept();
    /// The close button: the choice is dropped.
    Q_INVOKABLE void dismiss();

signals:
    void changed();
    void accepted(const QStringList &topicIds);
    void dismissed();

private:
    QVariantMap topicEntry(const Topic &topic) const;

    TopicPicker _picker;
    QString _searchText;
    int _tabIndex = 0;
};

} // namespace lumora
