#pragma once

#include <QString>
#include <stdexcept>

// The one error type of the data layer: the message is Turkish and meant for the user.
class VeriHatasi : public std::runtime_error {
public:
    explicit VeriHatasi(const QString& mesaj);

    QString mesaj() const;

private:
    QString mesaj_;
};
