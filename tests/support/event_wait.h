#pragma once

namespace lumora::test {

/// The limit for waiting on something that is bound to happen: a signal, a
/// delivered result, a page that shows. The wait ends as soon as it happens;
/// the limit only stops a broken test, so it is long enough that a machine
/// busy with other test runs never hits it.
inline constexpr int kEventWait = 30'000;

} // namespace lumora::test
