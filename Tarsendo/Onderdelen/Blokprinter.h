#pragma once

#include "Kern/Activiteiten/Toonmomentafdruk.h"
#include "Kern/Basis/Pdfbestand.h"
#include "Kern/Jaarplannen/Jaarplanafdruk.h"
#include "Kern/Lessen/Samenvattingafdruk.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Afdrukopmaak;
class QPaintDevice;

// Prints blocks on A4 pages at one unit per point: from the top left of each page's content, 8 apart,
// kept with the next block where asked; the footer text and "Pagina n van m" at the foot of every page.
// Black on white whatever the desktop's appearance; record texts are drawn as plain text.
class Blokprinter {
public:
    static constexpr qreal paginabreedte = 595;
    static constexpr qreal paginahoogte = 842;
    static constexpr qreal links = 42;
    static constexpr qreal boven = 42;
    static constexpr qreal breedte = 511; // as `Afdrukopmaak::breedte`
    static constexpr qreal voetBoven = 810;

    static inline const QString mislukt = QStringLiteral("De afdruk kon niet als pdf gemaakt worden.");
    static inline const QString nietBewaard = QStringLiteral("De pdf kon niet bewaard worden.");

    // Nothing when no PDF could be made. A block taller than a page is split between its lines, so
    // that nothing runs over the footer.
    static std::optional<Pdfbestand> pdf(const QList<Toonmomentafdruk::Blok>& blokken,
                                         const QString& voettekst);
    // A year plan or a template; an item taller than a page goes on between its rows.
    static std::optional<Pdfbestand> pdf(const QList<Jaarplanafdruk::Blok>& blokken,
                                         const QString& voettekst);
    // A lesson summary.
    static std::optional<Pdfbestand> pdf(const QList<Samenvattingafdruk::Blok>& blokken,
                                         const QString& voettekst);

private:
    // The blocks as `zet` lays them out on the PDF's device, paged and drawn with the footer.
    static std::optional<Pdfbestand> druk(const std::function<QList<Afdrukopmaak>(QPaintDevice*)>& zet,
                                          const QList<bool>& bijVolgende, const QString& voettekst);
};
