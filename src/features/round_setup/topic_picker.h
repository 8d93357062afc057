#pragma once

#include "features/catalog/domain/area.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace lumora {

/// The choice of a free-training round's topics over the given sections:
/// the selection, the section tabs with their counts, the search over topic
/// labels, the select-all button of a section and the footer's summary.
/// Only topics with playable questions take part. Pure state and texts; the
/// picker page binds to a `TopicPickerModel` over it.
class TopicPicker {
public:
    TopicPicker(QList<Section> sections, QSet<QString> selected);

    const QList<Section> &sections() const { return _sections; }
    const QSet<QString> &selected() const { return _selected; }

    /// The topics of a section with playable questions, in the section's order.
    static QList<Topic> playableTopics(const Section &section);

    void toggle(const QString &topicId, bool selected);
    /// Every playable topic of the section chosen, or none of them when all were.
    void toggleAll(int sectionIndex);
    void reset() { _selected.clear(); }
    bool allSelected(int sectionIndex) const;

    /// The search text trimmed and in lower case; search mode while not empty.
    static QString query(const QString &searchText);
    bool showsTabs(const QString &searchText) const;
    int clampIndex(int index) const;

    /// "3 von 5": the chosen playable topics of the section and all of them.
    QString tabSubLine(int sectionIndex) const;
    /// The section's id, or its label without one.
    QString tabTitle(int sectionIndex) const;
    /// label + ", " + the sub-line + " Themen gewählt".
    QString tabAccessibleLabel(int sectionIndex) const;
    /// "4 Themen · 37 Fragen" of the section's playable topics.
    QString sectionSubLine(int sectionIndex) const;
    /// "Alle abwählen" when every playable topic is chosen, else "Alle wählen".
    QString sectionButton(int sectionIndex) const;

    /// One group of search hits: the section and its matching topics.
    struct Hits {
        int sectionIndex = 0;
        QList<Topic> topics;
    };
    QList<Hits> search(const QString &searchText) const;

    /// The chosen topics' ids in section order; ids outside the given sections are dropped.
    QStringList result() const;
    /// "2 Themen · 12 Fragen", or "Alle Themen" with nothing chosen.
    QString summary() const;
    /// "gewählt", or "keine Einschränkung" with nothing chosen.
    QString summaryCaption() const;

    static QString title() { return QStringLiteral("Themen wählen"); }
    static QString noHit();

private:
    QList<Section> _sections;
    QSet<QString> _selected;
};

/// "1 Thema", "4 Themen".
QString countTopics(qsizetype n);

} // namespace lumora
