/*
 * Sorts boot failures into two kinds and supplies the German texts of the error and splash pages.
 * classify rethrows the captured exception and matches its type: a BootError keeps its own kind,
 * an asset-format error becomes Catalog, and anything else, even a non-standard exception, becomes
 * LocalData.
 */
#include "app/boot/boot_error.h"

#include "data/db/sql_value.h"
#include "features/economy/domain/asset_format_error.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

BootError BootError::classify(std::exception_ptr error) {
    try {
        // BootError derives from std::runtime_error, so it must be caught before std::exception or
        // it would be reclassified as LocalData.
        std::rethrow_exception(error);
    } catch (const BootError &e) {
        return e;
    } catch (const AssetFormatError &e) {
        return BootError(Kind::Catalog, QString::fromUtf8(e.what()));
    } catch (const db::DbError &e) {
        return BootError(Kind::LocalData, e.message());
    } catch (const std::exception &e) {
        return BootError(Kind::LocalData, QString::fromUtf8(e.what()));
    } catch (...) {
        return BootError(Kind::LocalData, u"Unbekannter Fehler"_s);
    }
}

namespace bootTexts {

QString title() { return u"Die App konnte nicht starten"_s; }

QString explanation(BootError::Kind kind) {
    // Only the Catalog kind asks for a reinstall; any other kind gets the local-data text.
    return kind == BootError::Kind::Catalog
               ? u"Der mitgelieferte Fragenkatalog ist unvollständig oder beschädigt. Bitte installiere die App neu."_s
               : u"Die lokalen Daten konnten nicht geöffnet werden."_s;
}

QString retry() { return u"Erneut versuchen"_s; }
QString resetLocalData() { return u"Lokale Daten neu anlegen …"_s; }
QString resetDialogTitle() { return u"Lokale Daten neu anlegen?"_s; }

QString resetDialogText() {
    return u"Die bisherige Datenbank wird nicht gelöscht, sondern als Sicherungskopie umbenannt. Danach startet die App "
           "mit einem neuen lokalen Profil. Coins, die der Server bereits bestätigt hat, kannst du über ein verknüpftes "
           "Konto zurückholen."_s;
}

QString resetCancel() { return u"Abbrechen"_s; }
QString resetConfirm() { return u"Neu anlegen"_s; }
QString splashLoading() { return u"Fragenkatalog wird geladen …"_s; }
// Used as the message when the parsed catalog holds no questions.
QString noQuestions() { return u"Der Fragenkatalog enthält keine Fragen."_s; }

} // namespace bootTexts
} // namespace lumora
