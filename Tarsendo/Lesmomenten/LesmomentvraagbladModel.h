#pragma once

#include "Kern/Academies/Schooljaar.h"
#include "Kern/Lessen/Lesmomentvraag.h"
#include "Kern/Lessen/Lesmomentvraagdeelnemer.h"
#include "Kern/Lessen/Lesmomentvraagmail.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Lessen/Mailvoorbeeld.h"
#include "Tarsendo/Onderdelen/Keuze.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Administratie;

// The sheet "Lesmomenten opvragen": the academy and school year asked for, the hours the families
// choose from, the last day to answer, the teacher's message, who gets a request at which addresses,
// the mail as it leaves, and the send of all requests at once. Qt Core only; the send outlives the
// sheet. The participants are read from the store once for every change of the store, the academy or
// the pupils chosen, and the recipients once for every tick: a school has thousands, and every text of
// the sheet asks for them.
class LesmomentvraagbladModel : public QObject {
    Q_OBJECT

public:
    // A pupil that gets a request, with the addresses ticked for it trimmed (`Mailkop::adres`), in
    // their order.
    struct Ontvanger {
        Lesmomentvraagdeelnemer deelnemer;
        QStringList adressen;
    };
    struct Statuslabel {
        QString tekst;
        enum class Kleur { blauw, oranje, groen, secundair } kleur = Kleur::secundair;

        bool operator==(const Statuslabel&) const = default;
    };
    // What the right of a participant's row holds.
    enum class Rechts { nakijken, niets, geenAdres, adressen };

    static const QString naam;
    static const QString geenAcademie;
    static const QString niets;
    static const QString opnieuw;

    // `alleen` limits the sheet to those pupils; `startjaar` is the year the store shows while it is
    // open. `sluit` dismisses the sheet.
    LesmomentvraagbladModel(Administratie& administratie, std::optional<QSet<QString>> alleen,
                            std::optional<Schooljaar> startjaar, std::function<void()> sluit,
                            QObject* ouder = nullptr);
    ~LesmomentvraagbladModel() override;

    // The sheet came on screen: switch to `startjaar` when needed, else tick the default.
    void toon();
    // The sheet went away (however): the store goes back to the year it showed, once.
    void gaWeg();

    Administratie* administratie() const;
    QString ondertitel() const;

    const QString& academieId() const { return m_academieId; }
    void zetAcademieId(const QString& id);
    // Only with two academies or more.
    QList<Keuze> academiekeuzes() const;

    QList<Keuze> jaarkeuzes() const;
    Schooljaar schooljaar() const;
    void wisselJaar(Schooljaar jaar);
    bool laadtJaar() const { return m_laadtJaar; }
    const Schooljaar& beginjaar() const { return m_beginjaar; }
    const std::optional<Schooljaar>& startjaar() const { return m_startjaar; }

    QList<Lesmomentvraagdeelnemer> deelnemers() const;
    QList<Lesuur> roosteruren() const;
    // The blocks the families choose from, as "di 16:00–17:30".
    QStringList aanbodblokken() const;
    // Under the blocks: how the pupil chooses; where no page to answer on is online, that none is.
    QString aanbodtekst() const;
    // "Piano staat er niet bij. …"; none without group subjects. For chosen pupils only the group
    // subjects they follow, else those of the academy.
    std::optional<QString> groepsvakregel() const;
    // "Er staan nog geen lesmomenten in het weekrooster van 2025–2026. …"
    QString geenUrenTekst() const;
    // The form shows: an academy with hours.
    bool toontFormulier() const { return !m_academieId.isEmpty() && !roosteruren().isEmpty(); }

    const QDate& uiterste() const { return m_uiterste; }
    void zetUiterste(const QDate& dag);
    // 23:59:59 in Brussels of the chosen day.
    QDateTime vervalmoment() const;
    std::optional<QString> datumfout() const;
    // That a reminder follows, and how often a family answers; where mails only wait, that no reminder
    // goes, and nothing of answering where no page to answer on is online.
    QString herinneringstekst() const;

    const QString& bericht() const { return m_bericht; }
    void zetBericht(const QString& bericht);

    // The recipients card.
    const std::optional<QSet<QString>>& alleen() const { return m_alleen; }
    const QSet<QString>& gekozen() const { return m_gekozen; }
    void zetGekozen(const QString& contactId, bool aan);
    void kiesStandaard();
    void allesUit();
    void toonIedereen();
    // "Alleen de 3 leerlingen die je koos."; none without `alleen`.
    std::optional<QString> alleenregel() const;
    // The text in place of an empty list.
    QString leeglijsttekst() const;
    std::optional<Ontvanger> ontvanger(const Lesmomentvraagdeelnemer& deelnemer) const;
    QList<Ontvanger> ontvangers() const;
    // The refusal of the first ticked address that is not one (`Mailkop::adresfout`): the sheet shows
    // it and does not send.
    std::optional<QString> adresfout() const;
    QString ondertitel(const Lesmomentvraagdeelnemer& deelnemer) const;
    std::optional<Statuslabel> statuslabel(const Lesmomentvraagdeelnemer& deelnemer) const;
    Rechts rechts(const Lesmomentvraagdeelnemer& deelnemer) const;
    QString samenvatting() const;

    // The answer under review.
    const std::optional<Lesmomentvraag>& nakijken() const { return m_nakijken; }
    void zetNakijken(std::optional<Lesmomentvraag> vraag);

    std::optional<Lesmomentvraagmail> voorbeeldmail() const;
    // The preview mail whole, for its own window.
    Mailvoorbeeld mailvoorbeeld() const;
    // Under the preview: each pupil's own mail and link; where mails only wait
    // (`Administratie::wachtreden`), that no page is online yet and the mails go to the outbox.
    QString mailnoot() const;
    // "Verstuur 3 vragen"; where mails only wait, "Zet 3 vragen in het postvak".
    QString knoptitel() const;
    bool kanVersturen() const;
    // Where replies to the mail go; empty where mails only wait, since then none leaves.
    QString afzenderregel() const;

    bool bezig() const { return m_bezig; }
    const std::optional<QString>& fout() const { return m_fout; }
    // Builds the requests, hands them to one send and closes the sheet.
    void verstuur();

signals:
    void gewijzigd();

private:
    QDateTime nu() const;
    std::optional<QString> leesGroepsvakregel() const;
    // The store, the academy or the pupils chosen changed: what was read of them is read again.
    void vergeet();
    // The ticks changed.
    void vergeetOntvangers() {
        m_voorraad.ontvangers.reset();
        m_voorraad.adresfout.reset();
    }
    std::optional<QString> wachtreden() const;
    std::optional<Lesmomentvraag::Stand> stand(const Lesmomentvraagdeelnemer& deelnemer) const;

    QPointer<Administratie> m_administratie;
    std::function<void()> m_sluit;
    QString m_academieId;
    QString m_bericht;
    QDate m_uiterste;
    QSet<QString> m_gekozen;
    bool m_bezig = false;
    std::optional<QString> m_fout;
    std::optional<Lesmomentvraag> m_nakijken;
    Schooljaar m_beginjaar;
    bool m_laadtJaar = false;
    std::optional<QSet<QString>> m_alleen;
    std::optional<Schooljaar> m_startjaar;
    // Shared with a running year switch, which restores the year itself when the sheet went away
    // before it ended.
    struct Afloop {
        bool weg = false;
        bool wisselt = false;
    };
    std::shared_ptr<Afloop> m_afloop = std::make_shared<Afloop>();
    // Read when first asked for after a change.
    struct Voorraad {
        std::optional<QList<Lesmomentvraagdeelnemer>> deelnemers;
        std::optional<QList<Ontvanger>> ontvangers;
        std::optional<std::optional<QString>> adresfout;
        std::optional<std::optional<QString>> groepsvakregel;
    };
    mutable Voorraad m_voorraad;
};
