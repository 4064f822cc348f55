#pragma once

#include <QUrl>
#include <functional>

// Opens a web address with the desktop's default handler and answers whether it was opened.
class BaglantiServisi {
public:
    virtual ~BaglantiServisi() = default;

    virtual void ac(const QUrl& adres, std::function<void(bool acildi)> cevap) = 0;
};
