#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

/// The German texts of Qt's own QML dialogs that Qt 6.4's catalogs lack.
class MissingGermanQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *source, const char *, int) const override {
        struct Text {
            const char *context;
            const char *source;
            const char *german;
        };
        static constexpr Text texts[] = {
            {"FileDialog", "File name", "Dateiname"},
        };
        for (const Text &text : texts)
            if (std::strcmp(context, text.context) == 0 && std::strcmp(source, text.source) == 0)
                return QString::fromUtf8(text.german);
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

int installQtTranslations(QCoreApplication &app, const QLocale &locale) {
    int installed = 0;
    // Installed first, so Qt's own catalogs, searched last installed first,
    // win once they carry these texts themselves.
    if (locale.language() == QLocale::German)
        QCoreApplication::installTranslator(new MissingGermanQtTexts(&app));
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const auto add = [&](const QString &catalog) {
        auto *translator = new QTranslator(&app);
        if (translator->load(locale, catalog, u"_"_s, folder) && QCoreApplication::installTranslator(translator)) {
            ++installed;
            return true;
        }
        delete translator;
        return false;
    };
    // "qt" gathers the catalogs of every Qt module; where a system ships
    // only the module catalogs, the two whose texts the app shows are
    // loaded one by one.
    if (!add(u"qt"_s)) {
        add(u"qtbase"_s);
        add(u"qtdeclarative"_s);
    }
    return installed;
}

} // namespace lumora
