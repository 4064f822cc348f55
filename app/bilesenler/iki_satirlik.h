#pragma once

#include <QLabel>
#include <QString>

// Plain text in at most two lines: what does not fit ends in "…", and the whole text is its tooltip. A
// label of it never grows past two lines, so a long text moves nothing below it.
class IkiSatirlik : public QLabel {
public:
    explicit IkiSatirlik(QWidget* ebeveyn = nullptr);
    // Small text of the role `yazi` ("kucuk", "hata").
    IkiSatirlik(const QString& metin, const char* yazi, QWidget* ebeveyn);

    void setMetin(const QString& metin);
    const QString& metin() const { return tam_; }

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void changeEvent(QEvent* olay) override;

private:
    void kisalt();

    QString tam_;
};
