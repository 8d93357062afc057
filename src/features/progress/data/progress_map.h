#pragma once

#include "features/quiz/domain/question_progress.h"

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace lumora {

/// The stored learning state of every question that has a row, by question
/// id, iterated in the order the rows were read. A question without an entry
/// was never answered.
class ProgressMap {
public:
    using Entry = std::pair<QString, QuestionProgress>;

    /// Adds the entry, or replaces the progress of a known id in its place.
    void insert(const QString &questionId, const QuestionProgress &progress) {
        if (const auto it = _index.constFind(questionId); it != _index.cend()) {
            _entries[std::size_t(*it)].second = progress;
            return;
        }
        _index.insert(questionId, qsizetype(_entries.size()));
        _entries.emplace_back(questionId, progress);
    }

    /// The entry of the question, or null when it has none.
    const QuestionProgress *find(const QString &questionId) const {
        const auto it = _index.constFind(questionId);
        return it == _index.cend() ? nullptr : &_entries[std::size_t(*it)].second;
    }
    bool contains(const QString &questionId) const { return _index.contains(questionId); }
    /// The question's progress; a never-answered one for a question without an entry.
    QuestionProgress value(const QString &questionId) const {
        const QuestionProgress *found = find(questionId);
        return found ? *found : QuestionProgress{};
    }

    qsizetype size() const { return qsizetype(_entries.size()); }
    bool isEmpty() const { return _entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.cbegin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.cend(); }

    friend bool operator==(const ProgressMap &a, const ProgressMap &b) { return a._entries == b._entries; }

private:
    std::vector<Entry> _entries;
    QHash<QString, qsizetype> _index;
};

} // namespace lumora
