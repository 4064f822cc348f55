#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>
#include <vector>

#include "cikti/pdf_bloklari.h"

// Page sets and the document: every page set is paginated first, then the pages are painted with
// their headers and footers, which therefore know the page numbers of the whole document.

// The page numbers of a page in the whole document, from 1.
struct SayfaBilgisi {
    int no = 1;
    int toplam = 1;
};

// One flow of content over as many pages as it needs, each with the set's header and footer. The
// header and footer are built per page; their height must not depend on the page numbers.
struct SayfaKumesi {
    QPageSize boyut = QPageSize(QPageSize::A4);
    QPageLayout::Orientation yon = QPageLayout::Portrait;
    QMarginsF kenar;
    std::function<BlokPtr(const SayfaBilgisi&)> ust;
    std::function<BlokPtr(const SayfaBilgisi&)> alt;
    std::vector<BlokPtr> govde;
    bool ortala = false;  // the body in the middle of the room between header and footer
};

// The room of a page set's body and its header and footer: the paper less the margins, in points.
QRectF icAlan(const SayfaKumesi& kume);

struct BelgeBilgisi {
    QString baslik;
    QString yazar;
    QString olusturan;
    QDateTime tarih;
};

// The whole PDF file of the page sets, in order.
QByteArray pdfYaz(const BelgeBilgisi& bilgi, const std::vector<SayfaKumesi>& kumeler);
