#pragma once

#include "bilesenler/serit_kutusu.h"

// The success-coloured banner that tells a user who has moved from an earlier version where the
// backups taken before the update are. It only reports its buttons; the page decides what they do.
class GuncellendiSeridi : public SeritKutusu {
    Q_OBJECT
public:
    explicit GuncellendiSeridi(QWidget* ebeveyn = nullptr);

Q_SIGNALS:
    void yedeklereBak();
    void tamam();
};
