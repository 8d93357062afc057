#include "support/temp_dir.h"

#include <QtGlobal>

#include <stdexcept>

namespace lumora::test {

TempDir::TempDir() {
    if (!_dir.isValid())
        throw std::runtime_error("cannot create a temporary directory");
}

QString sourceDir() {
    const QString dir = qEnvironmentVariable("LUMORA_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(LUMORA_TEST_SOURCE_DIR) : dir;
}

} // namespace lumora::test
