#pragma once

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Bibliotheek/Deellink.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Contactgegeven.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesmail.h"
#include "Kern/Lessen/Lesmailstuk.h"
#include "Kern/Lessen/Mailvoorbeeld.h"
#include "Kern/Materiaal/Materiaalstuk.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>

#include <qcorotask.h>

#include <functional>
#include <optional>

class Lesbladstaat;

// The sheet "Mailen over deze les": which pieces of the lesson go along, who gets the mail, a short
// message, the links made for the chosen pieces and the four ways out (the server, the own mail
// program, sharing, copying). Qt Core only; the lesson changes through the lesson sheet's copy.
class LesmailbladModel : public QObject {
    Q_OBJECT

public:
    using Tekeningbeeld = std::function<QCoro::Task<std::optional<QByteArray>>(QString tekeningId)>;
    using BewaarBericht = std::function<void(const QString& tekst)>;
    // Hands a mailto address to the own mail program; false when nothing took it.
    using Mailopener = std::function<bool(const QUrl& adres)>;

    static const QString linkuitleg;
    static const QString geenStukken;
    static const QString geenAdres;
    static const QString geenLesmailsGewenst;
    static const QString geenMailprogramma;

    LesmailbladModel(Administratie& administratie, Inschrijving inschrijving, Lesbladstaat& staat,
                     Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, std::function<void()> sluit,
                     Mailopener mailopener, const Klok& klok = Klok::systeem(), QObject* ouder = nullptr);

    // Fills the starting ticks and the earlier links; once, when the sheet is shown.
    QCoro::Task<> beginKeuze();

    Administratie* administratie() const { return m_administratie; }
    const Inschrijving& inschrijving() const { return m_inschrijving; }
    const Tekeningbeeld& tekeningbeeld() const { return m_tekeningbeeld; }
    const BewaarBericht& bewaarBericht() const { return m_bewaarBericht; }
    // The lesson as the sheet's copy holds it now.
    Les les() const;
    std::optional<Leerling> leerling() const;
    // "Lotte Peeters · dinsdag 14 oktober".
    QString ondertitel() const;

    // Asked afresh every time: a score or material added shows up at once.
    QList<Lesmailstuk> stukken() const;
    const QSet<QString>& gekozen() const { return m_gekozen; }
    // Every change of the choice drops the links made for the old one.
    void zetGekozen(const QString& stukId, bool gekozen);
    bool gaatAlsLink(const Lesmailstuk& stuk) const;
    bool linksKlaar() const;
    qsizetype aantalAlsLink() const;
    // "Maakt de links naar het gekozen stuk, en zet de mail eronder klaar. …"
    QString klaarzettekst() const;
    bool kanKlaarzetten() const { return !m_bezig; }

    // The pupil's mail contacts, with the line under each and whether it is ticked.
    QList<Contactgegeven> mailcontacten() const;
    QString contactonderschrift(const Contactgegeven& contact) const;
    const QSet<QString>& adressen() const { return m_adressen; }
    void zetAdres(const QString& waarde, bool aan);
    const QString& extraAdres() const { return m_extraAdres; }
    void zetExtraAdres(const QString& adres);
    // The ticked contacts' values and the extra address when not blank, trimmed (`Mailkop::adres`),
    // each once; one that is no address stays, for `adresfout` to name.
    QStringList gekozenAdressen() const;
    // The refusal of the first chosen address that is not one (`Mailkop::adresfout`): the sheet shows
    // it and does not send.
    std::optional<QString> adresfout() const;
    // Only when every lesson-mail contact asked for no lesson mail.
    std::optional<QString> geenLesmailUitleg() const;
    QString afzenderuitleg() const;
    // Under the send row: the address refusal, or why nobody is ticked; empty otherwise.
    QString regeltekst() const;

    const QString& bericht() const { return m_bericht; }
    // The message goes onto the lesson at every change.
    void zetBericht(const QString& bericht);
    // The card shows: an empty message takes the one on the lesson.
    void neemBerichtOver();

    Lesmail lesmail() const;
    Mailvoorbeeld voorbeeld() const;
    bool heeftInhoud() const { return lesmail().heeftInhoud(); }
    std::optional<QUrl> mailtoLink() const;
    bool kanVersturen() const;
    // The preview button shows only for a ready mail with content.
    bool toontVoorbeeldknop() const { return linksKlaar() && heeftInhoud(); }

    const QList<Lesmail::Verwijzing>& verwijzingen() const { return m_verwijzingen; }
    const QList<Deellink>& gemaakteLinks() const { return m_gemaakteLinks; }
    const QList<Deellink>& eerdere() const { return m_eerdere; }
    QList<Deellink> eerdereVerstuurd() const;
    // "Lotte · 14 okt."
    QString eerdereOndertitel(const Deellink& link) const { return ondertitelVan(link); }
    static QString ondertitelVan(const Deellink& link);
    // The links of `eerdere` sent to someone and not made in this sheet (`gemaakt`); the group mail
    // lists the same.
    static QList<Deellink> eerderVerstuurd(const QList<Deellink>& eerdere, const QList<Deellink>& gemaakt);
    bool kanIntrekken(const Deellink& link) const;
    bool bezig() const { return m_bezig; }
    bool gekopieerd() const { return m_gekopieerd; }
    const std::optional<QString>& fout() const { return m_fout; }

    // The work picker's choice: its score files join the lesson and go along.
    void voegPartituurToe(const Werk& werk);
    // The material picker's choice: copied into the lesson in the store, brought into the sheet's copy
    // and ticked. One copy at a time.
    QCoro::Task<> voegMateriaalToe(Materiaalstuk stuk);
    bool haaltMateriaal() const { return m_haaltMateriaal; }
    // Makes one link per chosen piece, drawings rendered and stored first.
    QCoro::Task<> zetKlaar();
    // Starts the send through the server and closes the sheet; the send outlives it.
    void verstuur();
    // The mail text alone, for the clipboard; marks it copied.
    QString kopieer();
    // Opens the own mail program; says so in `fout` when nothing opened.
    void openInMailprogramma();
    QCoro::Task<> trekIn(Deellink link);
    // A failure of the sheet's own tools (saving the text to a file).
    void meld(const QString& fout);

signals:
    void gewijzigd();

private:
    void legLinksWeg();
    void zetFout(std::optional<QString> fout);

    QPointer<Administratie> m_administratie;
    Inschrijving m_inschrijving;
    QPointer<Lesbladstaat> m_staat;
    Tekeningbeeld m_tekeningbeeld;
    BewaarBericht m_bewaarBericht;
    std::function<void()> m_sluit;
    Mailopener m_mailopener;
    const Klok& m_klok;
    // The lesson as last seen, for a sheet whose lesson sheet is gone.
    Les m_laatsteLes;

    QSet<QString> m_gekozen;
    QSet<QString> m_adressen;
    QString m_extraAdres;
    QString m_bericht;
    QList<Lesmail::Verwijzing> m_verwijzingen;
    QList<Deellink> m_gemaakteLinks;
    QList<Deellink> m_eerdere;
    bool m_bezig = false;
    bool m_haaltMateriaal = false;
    bool m_gekopieerd = false;
    std::optional<QString> m_fout;
};
