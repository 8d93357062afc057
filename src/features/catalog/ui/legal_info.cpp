/*
 * Gathers the texts the legal panel shows for a question, mostly from detailtexts, and decides
 * which source address the panel's link button may open.
 */
#include "features/catalog/ui/legal_info.h"

#include "features/catalog/domain/source_url.h"
#include "features/catalog/ui/question_detail_texts.h"

namespace lumora {

using namespace Qt::Literals::StringLiterals;

QVariantMap legalInfo(const Catalog &catalog, const Question &question) {
    return {{u"heading"_s, u"BEGRÜNDUNG"_s},
            {u"headingAccessible"_s, u"Begründung"_s},
            {u"citation"_s, detailtexts::citationHeader(question)},
            {u"citationAccessible"_s, question.citation ? u"Rechtsgrundlage "_s + *question.citation : QString()},
            {u"explanation"_s, detailtexts::explanationText(question)},
            {u"hasExplanation"_s, question.explanation.has_value()},
            {u"missingCitation"_s, detailtexts::missingCitation(question)},
            {u"linkLabel"_s, detailtexts::sourceLinkLabel(question)},
            {u"legalStatus"_s, detailtexts::legalStatusLine(question)},
            {u"importLine"_s, detailtexts::importLine(catalog, question)},
            {u"reviewBanner"_s, detailtexts::reviewBanner(question)}};
}

std::optional<QUrl> legalSourceUrl(const Question &question) {
    // Uses the same isOpenableSourceUrl test as sourceLinkLabel, so a URL is returned exactly when
    // the panel shows a link button; the trimmed text is parsed in strict mode.
    if (!question.sourceUrl || !isOpenableSourceUrl(*question.sourceUrl))
        return std::nullopt;
    return QUrl(question.sourceUrl->trimmed(), QUrl::StrictMode);
}

} // namespace lumora
