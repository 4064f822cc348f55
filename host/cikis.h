#pragma once

#include <memory>

class TekKopya;

// After the window has gone: waits for the store's jobs the user asked for (a restore, an import, an
// export, a backup, the last saves) and only then gives up the data folder, so that a copy started
// meanwhile finds it held until this copy's last write, is told that Tevrine is closing and opens when
// it has ended. A read, or the day's backup, is cut: the one
// writes nothing, the other goes to a temporary file that the next start removes before it takes the
// backup again.
enum class CikisYolu {
    olagan,      // the folder is given up: main returns as usual
    hemenSonlan  // such a job still runs: the process ends at once, the folder's hold ending with it
};
CikisYolu yazmalarBitinceBirak(std::unique_ptr<TekKopya>& kopya);
