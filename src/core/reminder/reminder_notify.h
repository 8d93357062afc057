#pragma once

namespace lumora::reminder {

/// The argument with which the desktop's timer starts the app only to show
/// the reminder.
inline constexpr char kNotifyArgument[] = "--notify-reminder";

/// Whether this start is the notify-only one.
bool isNotifyInvocation(int argc, char **argv);

/// Shows the reminder over the desktop notification service and returns the
/// exit code: 0 when it was shown, 1 when not (the reason is logged).
int showReminderNotification(int argc, char **argv);

} // namespace lumora::reminder
