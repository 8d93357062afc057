#pragma once

// Hooks of the benchmark-only build of the app (`lumora_bench_app`): the
// start and memory benchmarks run it to time the first frame of the shell
// with home, read the idle memory and count idle frames. The shipped app has
// none of this.

#include "app/app_root.h"

class QGuiApplication;
class QQmlApplicationEngine;

namespace lumora::bench {

/// With LUMORA_BENCH_BARE set: shows a bare Qt Quick window instead of the
/// app and reports on it; returns the exit code. Otherwise none.
std::optional<int> runBareWindowIfAsked(QGuiApplication &app);
/// The asset root from LUMORA_BENCH_ASSET_ROOT, when set: a generated catalog.
void applyAssetRoot(AppRoot::Platform &platform);
/// Reports the first frame, the first frame showing home, then the idle
/// figures, on standard output, and quits.
void watchStart(QQmlApplicationEngine &engine, AppRoot &root);

} // namespace lumora::bench
