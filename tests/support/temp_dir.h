#pragma once

#include <QString>
#include <QTemporaryDir>

namespace lumora::test {

/// A fresh temporary directory that is removed with the object.
class TempDir {
public:
    TempDir();
    QString path() const { return _dir.path(); }
    QString file(const QString &name) const { return _dir.filePath(name); }

private:
    QTemporaryDir _dir;
};

/// The source tree, for tests that read shipped assets.
QString sourceDir();

} // namespace lumora::test
