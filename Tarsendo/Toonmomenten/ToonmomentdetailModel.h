#pragma once

#include "Kern/Activiteiten/Activiteit.h"
#include "Kern/Activiteiten/Toonprogramma.h"
#include "Kern/Basis/Kalender.h"
#include "Kern/Basis/Pdfbestand.h"
#include "Kern/Basis/Wekker.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Administratie;
struct Programmatekst;

// One recital in the detail column: its head, who takes part (searchable from nine participants),
// its play moments and piano rehearsals, and the PDF and copy of its programme. It follows the store
// and changes nothing in it; every navigation is the list's.
class ToonmomentdetailModel : public QObject {
    Q_OBJECT

public:
    // What a participant's row shows.
    struct Deelnemer {
        QString programmaId;
        QString deelnemerId;
        QString naam;
        QString vak;
        QStringList stukken;  // each piece as one text
        QString samenvatting; // the pieces joined by " · ", or "Nog geen programma"
        bool heeftStukken = false;
        bool heeftBijlagen = false;
        bool isGroep = false;
        std::optional<QString> leerlingId;
        bool eerste = false; // no line above it
    };

    using Kopieer = std::function<void(const Programmatekst&)>;

    static constexpr int zoekVanaf = 9;
    static inline const QString kopieertekst = QStringLiteral("Kopieer programma");
    static inline const QString gekopieerdtekst = QStringLiteral("Gekopieerd");
    static inline const QString pdfhulp =
        QStringLiteral("Het programma en de pianorepetities als pdf, om af te drukken of te delen (Ctrl+P)");
    static inline const QString kopieerhulp =
        QStringLiteral("Het programma als tekst, om in een mail of een document te plakken");
    static inline const QString niemand =
        QStringLiteral("Nog niemand. Kies wie er meedoet met “Deelnemers…”.");
    static inline const QString nietGevonden = QStringLiteral("Niemand gevonden.");
    static inline const QString geenRepetities = QStringLiteral("Nog geen repetities met de pianist.");
    static inline const QString speelmomentenuitleg = QStringLiteral(
        "Speelt niet iedereen van bij het begin? Verdeel de deelnemers over speelmomenten: zo ziet "
        "iedereen wanneer die speelt, op het lesblad en op het ouderportaal.");

    // `kopieer` puts the programme on the clipboard; tests pass their own.
    ToonmomentdetailModel(Administratie& administratie, Activiteit toonmoment,
                          Wekker& wekker = Wekker::systeem(), Kopieer kopieer = {},
                          Kalender kalender = Kalender::vanHetSysteem(), QObject* ouder = nullptr);
    ~ToonmomentdetailModel() override;

    Administratie& administratie() const { return m_administratie; }
    // As the store holds it now.
    Activiteit toonmoment() const;

    // Head.
    QString symbool() const;
    QString titel() const;
    QString ondertitel() const;
    bool ondertitelOranje() const;
    QStringList gegevens() const;
    // The pupils of the participants that are enrolments, in list order, each once.
    QStringList ouderportaalLeerlingen() const;

    // Participants.
    QList<Deelnemer> deelnemers() const;
    QList<Deelnemer> getoondeDeelnemers() const;
    bool toontZoek() const;
    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);
    // "Nog niemand…" or "Niemand gevonden."; none while rows are shown.
    std::optional<QString> leegtekst() const;

    // Play moments.
    bool heeftSpeelmomenten() const;
    QString speelmomentenknop() const;
    QString speelmomentensymbool() const;
    bool speelmomentenKunnen() const;
    QString speelmomentenhulp() const;

    // Piano rehearsals, by date.
    QList<Activiteit> repetities() const;

    // The copy of the programme; the label says "Gekopieerd" for 2 seconds after each copy.
    void kopieer();
    bool gekopieerd() const { return m_gekopieerd; }
    QString kopieerknop() const { return m_gekopieerd ? gekopieerdtekst : kopieertekst; }

    // The PDF: made, then waiting for a place; a failure leaves its reason in `melding`.
    void maakAfdruk();
    const std::optional<Pdfbestand>& afdruk() const { return m_afdruk; }
    QString afdruknaam() const { return m_afdruknaam; }
    // An empty path cancels; a path without ".pdf" gets it.
    void bewaarAfdruk(const QString& pad);
    const std::optional<QString>& melding() const { return m_melding; }
    void neemMelding();

signals:
    void gewijzigd();

private:
    Administratie& m_administratie;
    Activiteit m_toonmoment;
    Wekker& m_wekker;
    Kopieer m_kopieer;
    Kalender m_kalender;
    QString m_zoek;
    bool m_gekopieerd = false;
    QList<Wekker::Id> m_wekkers;
    std::optional<Pdfbestand> m_afdruk;
    QString m_afdruknaam;
    std::optional<QString> m_melding;
};
