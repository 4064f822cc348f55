#pragma once

// The theme as views use it: the colours derived from the seed, the application's look built from
// them, and the choice between light and dark.
#include "renk_semasi.h"
#include "stil_sayfasi.h"
#include "tema_modu.h"
