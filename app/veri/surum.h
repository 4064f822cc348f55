#pragma once

#include <QLatin1StringView>

// The version of this build: shown on the home screen, recorded in the settings and compared with
// the versions the update service offers.
// It is the project's version in the build files.
inline constexpr QLatin1StringView calisanSurum(TEVRINE_SURUMU);
