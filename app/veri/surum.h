#pragma once

#include <QLatin1StringView>

// The version of this build: shown on the home screen, recorded in the settings and compared with
// the versions the update service offers.
inline constexpr QLatin1StringView calisanSurum("0.9.0");
