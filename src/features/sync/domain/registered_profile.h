#pragma once

#include <QString>

namespace lumora {

/// The credentials the server issues to one installation: its profile id, the
/// bearer token of every later call and the account token issued with it.
struct RegisteredProfile {
    QString profileId;
    QString token;
    QString appAccountToken;

    friend bool operator==(const RegisteredProfile &, const RegisteredProfile &) = default;
};

} // namespace lumora
