#pragma once

#include <QString>

// A new id: the prefix, the current time in microseconds and a process-wide counter, both in
// base 36. The counter makes ids made within one microsecond differ. Main thread only.
QString yeniKimlik(const QString& onek);
