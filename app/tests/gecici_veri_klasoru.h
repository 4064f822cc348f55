#pragma once

#include <QTemporaryDir>

#include "veri/dosya_deposu.h"

// A temporary data folder that a store writes in. It waits for the store's thread before it goes: a save
// queued as the test ends then lands in it, instead of making the folder again after it was removed.
class GeciciVeriKlasoru : public QTemporaryDir {
public:
    ~GeciciVeriKlasoru() { depoIsParcacigi().waitForDone(); }
};
