/*
 * Produces a synthetic question catalog as indented JSON for tests and measurements. A splitmix64
 * generator seeded from the options drives every choice, so a seed and question count reproduce
 * the same catalog. generate draws questions one slot at a time, sometimes grouping three into a
 * case study, and counts them per topic. It then builds the area, section and topic tree from
 * those counts and adds sources and header fields. writeFile wraps generate and writes the result
 * to a file.
 */
#include "catalog_generator.h"

#include <QFile>

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace lumora {

using nlohmann::ordered_json;

namespace {

// splitmix64: fixed output for a fixed seed on every platform, unlike the
// standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    // Each call advances the state by a fixed increment, then scrambles it with two
    // xor-shift-and-multiply rounds and a final xor-shift. The state is the only thing carried
    // between calls.
    std::uint64_t next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be at least 1; the result is next() modulo n, so it lies in 0 to n - 1.
    int below(int n) { return int(next() % std::uint64_t(n)); }
    // Inclusive at both ends: between(1, 600) yields 1 to 600.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // chance(0) is never true and chance(100) always is.
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t _state;
};

constexpr std::array words{
    "Klage",        "Gericht",     "Zuständigkeit", "Frist",        "Übergabe",      "Berufung",   "Urteil",
    "Beschluss",    "Verfahren",   "Partei",        "Beklagte",     "Kläger",        "Zustellung", "Rechtsmittel",
    "Exekution",    "Bewilligung", "Antrag",        "Verhandlung",  "Beweis",        "Zeuge",      "Sachverständige",
    "Gutachten",    "Vergleich",   "Säumnis",       "Wiedereinsetzung", "Rekurs",    "Revision",   "Kosten",
    "Streitwert",   "Bezirksgericht", "Landesgericht", "Oberlandesgericht", "Verfassung", "Grundrecht", "Gesetz",
    "Verordnung",   "Bescheid",    "Behörde",       "Beschwerde",   "Nationalrat",   "Bundesrat",  "Länder",
    "Gemeinde",     "Gleichheit",  "Eigentum",      "Freiheit",     "Strafe",        "Vorsatz",    "Fahrlässigkeit",
    "Schuld",       "Täter",       "Versuch",       "Rücktritt",    "Notwehr",       "Irrtum",     "Anklage",
    "Hauptverhandlung", "Einspruch", "Prüfung",     "Voraussetzung", "Rechtsfolge",  "Schriftsatz", "Anwaltspflicht",
    "Fristverlängerung", "Mahnklage", "Zahlungsbefehl", "Außerstreitverfahren", "Erkenntnis", "Säumige",
    "Gebühren",     "Verfahrenshilfe", "Streitgenossen", "Nebenintervention", "Verjährung", "Öffentlichkeit"};

constexpr std::array stems{"Verfahren", "Recht",  "Gericht", "Klag",   "Frist",  "Antrag", "Urteil", "Beweis",
                           "Zeug",      "Kosten", "Schuld",  "Straf",  "Pfand",  "Miet",   "Kauf",   "Erb",
                           "Grund",     "Amt",    "Land",    "Bund",   "Wahl",   "Steuer", "Arbeit", "Vertrag",
                           "Haft",      "Ehe",    "Kind",    "Unterhalt", "Bau", "Wasser", "Wald",   "Jagd",
                           "Gewerbe",   "Handel", "Firma",   "Bank",   "Zins",   "Lohn",   "Melde",  "Fahr",
                           "Verkehr",   "Schaden", "Ersatz", "Nutz",   "Wohn",   "Haus",   "Dienst", "Ruf",
                           "Ehren",     "Schutz", "Gefahr",  "Hilfe",  "Rat",    "Amts",   "Bürger", "Prüf",
                           "Ordnung",   "Stand",  "Zahl",    "Frei"};

constexpr std::array suffixes{"ung",    "ungen",  "recht",  "pflicht", "gesetz", "frist",  "stelle", "behörde",
                              "verfahren", "antrag", "schaft", "heit",  "keit",   "nahme",  "gabe",   "ordnung",
                              "sache",  "wert",   "schutz", "anspruch", "vertrag", "leistung", "grenze", "zeit",
                              "kosten", "mittel", "ort",    "weise",   "lage",   "prüfung"};

// A lexicon of a few thousand German-looking words, the real legal terms
// among its more frequent entries, so searches hit a realistic share of
// questions.
const std::vector<std::string> &lexicon() {
    // Built once on first use with its own fixed seed, independent of the options seed. The
    // lexicon and the ranks of its words are therefore the same in every run.
    static const std::vector<std::string> list = [] {
        Random r(20250301);
        std::vector<std::string> out;
        std::size_t real = 0;
        while (out.size() < 4000) {
            // Slots 2, 27, 52 and so on take the next real legal term until the list runs out. The
            // 4000 slots leave 160 such places, enough for every term.
            if (out.size() % 25 == 2 && real < words.size()) {
                out.emplace_back(words[real++]);
                continue;
            }
            std::string w = stems[std::size_t(r.below(int(stems.size())))];
            // Half the words become compounds. The second stem is lowercased and appended, with a
            // linking s 40 % of the time: for example Recht + s + kauf + vertrag gives
            // Rechtskaufvertrag.
            if (r.chance(50)) {
                std::string second = stems[std::size_t(r.below(int(stems.size())))];
                // The cast to unsigned char matters because stems such as Bürger hold UTF-8 bytes
                // above 127, and std::tolower is undefined for negative char values.
                for (char &c : second)
                    c = char(std::tolower(static_cast<unsigned char>(c)));
                w += (r.chance(40) ? "s" : "") + second;
            }
            w += suffixes[std::size_t(r.below(int(suffixes.size())))];
            out.push_back(std::move(w));
        }
        return out;
    }();
    return list;
}

// Roughly Zipf-distributed: log-uniform over the lexicon's ranks.
const std::string &pickWord(Random &r) {
    const auto &list = lexicon();
    // The top 53 bits of a draw give a double u in [0, 1).
    const double u = double(r.next() >> 11) / double(1ull << 53);
    // rank = exp(u · ln N) − 1 lies in [0, N − 1), so ranks are log-uniform. With N = 4000, u =
    // 0.5 gives sqrt(4000) − 1 ≈ 62.2, so half of all picks fall among the first 63 words. The min
    // keeps a rounded-up value inside the list.
    const auto rank = std::size_t(std::exp(u * std::log(double(list.size()))) - 1.0);
    return list[std::min(rank, list.size() - 1)];
}

constexpr std::array fillers{"der", "die", "das", "und", "oder", "nicht", "wenn", "nach", "gemäß", "im", "zur",
                             "bei", "ist", "wird", "kann", "muss", "ohne", "über", "für", "eine", "einen"};

constexpr std::array laws{"ZPO", "JN", "EO", "B-VG", "StGB", "StPO", "ABGB", "AußStrG"};

// Builds minWords to maxWords tokens joined by spaces. Each token is a paragraph citation 8 % of
// the time; otherwise it is a filler word 45 % of the time, else a lexicon word. The text ends in
// ? for questions and . otherwise.
std::string sentence(Random &r, int minWords, int maxWords, bool question = false) {
    const int n = r.between(minWords, maxWords);
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            s += ' ';
        if (r.chance(8)) {
            // Produces a token such as § 412 ZPO, number and law both drawn at random.
            s += "§ " + std::to_string(r.between(1, 600)) + ' ' + laws[std::size_t(r.below(int(laws.size())))];
            continue;
        }
        if (r.chance(45))
            s += fillers[std::size_t(r.below(int(fillers.size())))];
        else
            s += pickWord(r);
    }
    s += question ? '?' : '.';
    return s;
}

struct SectionSpec {
    const char *id; // null: the area has no sections of its own
    const char *label;
};

// file names the source package that the area's questions point to unless they are assigned to the
// extra package.
struct AreaSpec {
    const char *id;
    const char *label;
    const char *file;
    std::vector<SectionSpec> sections;
};

// Six sections across three areas; criminal law has a single section with a null id.
const std::vector<AreaSpec> &areaSpecs() {
    static const std::vector<AreaSpec> specs{
        {"CivilProcedure",
         "Zivilverfahrensrecht",
         "zivilverfahren.json",
         {{"Jurisdiction", "Gerichtsbarkeit und Zuständigkeit"},
          {"Proceedings", "Erkenntnisverfahren"},
          {"Enforcement", "Exekutionsverfahren"}}},
        {"ConstitutionalLaw",
         "Verfassungsrecht",
         "verfassung.json",
         {{"StateOrgans", "Staatsorgane"}, {"FundamentalRights", "Grundrechte"}}},
        {"CriminalLaw", "Strafrecht", "strafrecht.json", {{nullptr, "Strafrecht"}}},
    };
    return specs;
}

// generate picks the type by question index, cycling through these seven in order.
constexpr std::array types{"singleChoice", "multipleChoice", "yesNo",   "paragraphInput",
                           "shortText",    "gapText",        "ordering"};
constexpr std::array difficulties{"easy", "medium", "hard"};

// Answer ids run a, b, c and so on; the callers here ask for at most 6, so the ids stay single
// letters. 15 % of the texts are wrapped in bold markup.
ordered_json answersOf(Random &r, int count) {
    ordered_json answers = ordered_json::array();
    for (int i = 0; i < count; ++i) {
        std::string text = sentence(r, 4, 14);
        if (r.chance(15))
            text = "<b>" + text + "</b>";
        answers.push_back({{"id", std::string(1, char('a' + i))}, {"text", text}});
    }
    return answers;
}

// Adds the answer and solution fields for type to q. gapText reads the prompt already in q, so the
// caller must set prompt first. Any type not named in the earlier branches, ordering included,
// falls into the last branch.
void fillSolution(Random &r, ordered_json &q, const std::string &type) {
    if (type == "singleChoice" || type == "multipleChoice") {
        const int n = r.between(3, 5);
        q["answers"] = answersOf(r, n);
        ordered_json correct = ordered_json::array();
        if (type == "singleChoice") {
            // Exactly one id, drawn from the n answers.
            correct.push_back(std::string(1, char('a' + r.below(n))));
        } else {
            // Each answer is correct independently with 40 % probability.
            for (int i = 0; i < n; ++i) {
                if (r.chance(40))
                    correct.push_back(std::string(1, char('a' + i)));
            }
        }
        q["correctAnswerIds"] = correct;
        q["shuffle"] = r.chance(70);
    } else if (type == "yesNo") {
        q["answers"] = ordered_json::array({{{"id", "yes"}, {"text", "Ja"}}, {{"id", "no"}, {"text", "Nein"}}});
        q["correctAnswerIds"] = ordered_json::array({r.chance(50) ? "yes" : "no"});
    } else if (type == "paragraphInput") {
        q["answers"] = ordered_json::array();
        const std::string law = laws[std::size_t(r.below(int(laws.size())))];
        // Only the paragraph number is the answer; the § sign and the law abbreviation are stored
        // as the input's prefix and suffix.
        q["acceptedTextAnswers"] = ordered_json::array({std::to_string(r.between(1, 600))});
        q["inputPrefix"] = "§";
        q["inputSuffix"] = law;
    } else if (type == "shortText" || type == "gapText") {
        q["answers"] = ordered_json::array();
        const std::string word = words[std::size_t(r.below(int(words.size())))];
        // Both the bare term and the term with en appended are accepted.
        q["acceptedTextAnswers"] = ordered_json::array({word, word + "en"});
        if (type == "gapText")
            q["prompt"] = q["prompt"].get<std::string>() + " Ergänze: Die ___ ist entscheidend.";
    } else {
        const int n = r.between(3, 6);
        q["answers"] = answersOf(r, n);
        std::vector<std::string> order;
        for (int i = 0; i < n; ++i)
            order.push_back(std::string(1, char('a' + i)));
        // Fisher–Yates shuffle of a to n. The answers stay listed in order, and correctOrder holds
        // the shuffled sequence.
        for (int i = n - 1; i > 0; --i)
            std::swap(order[std::size_t(i)], order[std::size_t(r.below(i + 1))]);
        q["correctOrder"] = order;
    }
}

} // namespace

QByteArray CatalogGenerator::generate(const CatalogGeneratorOptions &options) {
    Random r(options.seed);
    const auto &specs = areaSpecs();
    constexpr int topicsPerSection = 3;

    struct Slot {
        std::size_t area;
        std::size_t section;
    };
    // One slot per area and section pair, six here, each drawn with equal chance. Criminal law,
    // with its single section, gets about a sixth of the questions, while civil procedure gets
    // about half.
    std::vector<Slot> places;
    for (std::size_t a = 0; a < specs.size(); ++a) {
        for (std::size_t s = 0; s < specs[a].sections.size(); ++s)
            places.push_back({a, s});
    }

    std::map<std::string, std::pair<int, int>> topicCounts; // "area/section/topic" → (all, playable)
    ordered_json questions = ordered_json::array();
    ordered_json caseStudies = ordered_json::array();
    // A negative count is treated as zero, and the clamped value also goes into catalogVersion.
    const int count = std::max(0, options.questions);
    int caseStudyNumber = 0;
    // i advances inside the inner loop, once per question, so a case study consumes three indices.
    for (int i = 0; i < count;) {
        const Slot slot = places[std::size_t(r.below(int(places.size())))];
        const AreaSpec &area = specs[slot.area];
        const SectionSpec &section = area.sections[slot.section];
        // Every so often three questions in a row form a case study.
        const int group = (i + 3 <= count && r.chance(3)) ? 3 : 1;
        ordered_json caseStudy;
        std::vector<std::string> partIds;
        if (group == 3) {
            ++caseStudyNumber;
            caseStudy = {{"id", "CS-" + std::to_string(caseStudyNumber)},
                         {"title", "Prüfungsblock · Fall " + std::to_string(caseStudyNumber)},
                         {"text", sentence(r, 40, 90)}};
        }
        for (int part = 1; part <= group; ++part, ++i) {
            // The id is the first three letters of the area id followed by 100000 + i; for
            // example, Civ-100042 for index 42.
            const std::string id = std::string(area.id).substr(0, 3) + "-" + std::to_string(100000 + i);
            const int topic = r.below(topicsPerSection);
            const std::string topicId =
                std::string(section.id ? section.id : area.id) + "-T" + std::to_string(topic + 1);
            // Types cycle with the index rather than at random, so each type gets a near-equal
            // share.
            const std::string type = types[std::size_t(i % int(types.size()))];
            // About 95 % of questions are playable; the rest are archived and get a read-only
            // reason below.
            const bool playable = !r.chance(5);

            ordered_json q;
            if (group == 3) {
                // Each part gets its own copy of the case study header, with its part number
                // added.
                q["caseStudy"] = caseStudy;
                q["caseStudy"]["part"] = part;
                q["caseStudy"]["total"] = 3;
                partIds.push_back(id);
            }
            q["source"] = {{"file", r.chance(10) ? std::string("zusatz.json") : std::string(area.file)},
                           {"pointer", "/questions/" + std::to_string(i)}};
            q["id"] = id;
            q["areaId"] = area.id;
            if (section.id)
                q["sectionId"] = section.id;
            q["topicId"] = topicId;
            q["topic"] = "Themenbereich " + std::to_string(topic + 1) + " · " + section.label;
            if (r.chance(30))
                q["examDate"] = "2024-" + std::to_string(10 + r.below(3)) + "-1" + std::to_string(r.below(10));
            if (!r.chance(10))
                q["difficulty"] = difficulties[std::size_t(r.below(3))];
            q["type"] = type;
            q["prompt"] = sentence(r, 12, 30, true);
            // Called after prompt is set, which the gapText branch relies on.
            fillSolution(r, q, type);
            q["explanation"] = sentence(r, 25, 70) + " " + sentence(r, 8, 20);
            q["citation"] = "§ " + std::to_string(r.between(1, 600)) + " " + laws[std::size_t(r.below(int(laws.size())))];
            q["sourceUrl"] = r.chance(80) ? "https://www.ris.bka.gv.at/Dokument.wxe?Nr=" + std::to_string(i)
                                          : "https://www.vfgh.gv.at/verfahren/" + std::to_string(i);
            q["verifiedOn"] = "2025-01-15";
            q["verifiedReliable"] = r.chance(50);
            q["lastModifiedOn"] = "2025-02-01";
            q["status"] = playable ? "playable" : "archived";
            if (!playable)
                q["readOnlyReason"] = "Rechtslage geändert; nur zum Nachlesen.";
            if (r.chance(3))
                q["reviewNotes"] = ordered_json::array({"Judikatur seit 2024 prüfen."});
            q["solutionHash"] = "sh-" + std::to_string(r.next() % 1000000007ull);
            q["revision"] = std::to_string(1 + r.below(4));

            // The key holds the section index as well as the topic id, the same form the tree loop
            // below looks up.
            auto &counts = topicCounts[std::string(area.id) + "/" + std::to_string(slot.section) + "/" + topicId];
            ++counts.first;
            counts.second += playable;
            questions.push_back(std::move(q));
        }
        // The stored case study carries the header, the total and the ids of its three parts.
        if (group == 3) {
            caseStudy.erase("part");
            caseStudy["total"] = 3;
            caseStudy["questionIds"] = partIds;
            caseStudies.push_back(caseStudy);
        }
    }

    ordered_json areas = ordered_json::array();
    // The tree is built from the specs rather than from the questions, so every section lists all
    // three topics. operator[] yields (0, 0) for a topic that drew no questions.
    for (std::size_t a = 0; a < specs.size(); ++a) {
        ordered_json sections = ordered_json::array();
        for (std::size_t s = 0; s < specs[a].sections.size(); ++s) {
            const SectionSpec &section = specs[a].sections[s];
            ordered_json topics = ordered_json::array();
            for (int t = 0; t < topicsPerSection; ++t) {
                const std::string topicId =
                    std::string(section.id ? section.id : specs[a].id) + "-T" + std::to_string(t + 1);
                const auto counts = topicCounts[std::string(specs[a].id) + "/" + std::to_string(s) + "/" + topicId];
                topics.push_back({{"id", topicId},
                                  {"label", "Themenbereich " + std::to_string(t + 1) + " · " + section.label},
                                  {"questionCount", counts.first},
                                  {"playableCount", counts.second}});
            }
            ordered_json sectionJson;
            if (section.id)
                sectionJson["id"] = section.id;
            sectionJson["label"] = section.label;
            sectionJson["topics"] = topics;
            sections.push_back(sectionJson);
        }
        areas.push_back({{"id", specs[a].id}, {"label", specs[a].label}, {"sections", sections}});
    }

    ordered_json sources = ordered_json::array();
    // One source entry per area file, plus the extra package that about 10 % of questions point
    // to.
    for (const AreaSpec &area : specs)
        sources.push_back({{"file", area.file}, {"verifiedOn", "2025-01-15"}, {"packageName", area.file}});
    sources.push_back({{"file", "zusatz.json"},
                       {"packageId", "zusatz"},
                       {"packageName", "Zusatzfragen"},
                       {"packageDescription", "Weitere Fragen aus Prüfungsprotokollen."}});

    // ordered_json keeps insertion order, so the keys are dumped in the order written here.
    const ordered_json root{
        {"format", 1},
        {"catalogVersion", "synthetic-" + std::to_string(options.seed) + "-" + std::to_string(count)},
        {"importedOn", "2025-03-01"},
        {"legalNotice", "Synthetischer Katalog für Tests und Messungen."},
        {"questions", std::move(questions)},
        {"areas", std::move(areas)},
        {"exams", ordered_json::array({{{"date", "2024-11-12"}, {"questionCount", 30}},
                                       {{"date", "2025-03-10"}, {"questionCount", 25}}})},
        {"caseStudies", std::move(caseStudies)},
        {"sources", std::move(sources)},
    };
    // Dumped with a two-space indent; the bytes of the UTF-8 text are copied into the returned
    // QByteArray.
    const std::string text = root.dump(2);
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Opens the file before generating, so a path that cannot be opened fails early. Truncate replaces
// any existing content. error may be null and is only written on failure.
bool CatalogGenerator::writeFile(const CatalogGeneratorOptions &options, const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = generate(options);
    // A short write counts as a failure and reports the device's error string.
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace lumora
