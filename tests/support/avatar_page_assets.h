#pragma once

#include "features/avatar/render/avatar_image_cache.h"
#include "support/qml_page_harness.h"
#include "support/temp_dir.h"

namespace lumora::test {

/// The fonts and avatar pictures that pages showing an avatar need, loaded
/// once per process. The app compiles the pictures in; the tests read them
/// from the source tree.
inline void loadAvatarPageAssets() {
    static const bool loaded = [] {
        loadAppFonts();
        AvatarImageCache::shared().setPictureRoot(sourceDir() + QStringLiteral("/assets/avatars"));
        return true;
    }();
    (void)loaded;
}

} // namespace lumora::test
