#pragma once

#include <QLocale>

class QCoreApplication;

namespace lumora {

/// Loads Qt's own translations for `locale` (the system's installed
/// catalogs), so that the texts Qt draws itself, such as the save dialog's
/// labels and buttons, speak the app's language. Returns how many of Qt's
/// catalogs were installed; 0 when the system has none for the language,
/// and Qt then keeps its English texts.
int installQtTranslations(QCoreApplication &app, const QLocale &locale = QLocale());

} // namespace lumora
