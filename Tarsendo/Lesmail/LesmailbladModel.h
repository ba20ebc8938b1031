#pragma once

#include "Kern/Basis/Klok.h"
#include "Kern/Bibliotheek/Deellink.h"
#include "Kern/Bibliotheek/Werk.h"
#include "Kern/Leerlingen/Contactgegeven.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Kern/Leerlingen/Leerling.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesmail.h"
#include "Kern/Lessen/Mailvoorbeeld.h"
#include "Tarsendo/Lesmail/MailbladModel.h"

#include <QByteArray>
#include <QSet>
#include <QUrl>

#include <qcorotask.h>

#include <functional>
#include <optional>

class Lesbladstaat;

// The sheet "Mailen over deze les": which pieces of the lesson go along, who gets the mail, a short
// message, the links made for the chosen pieces and the four ways out (the server, the own mail
// program, sharing, copying). Qt Core only; the lesson changes through the lesson sheet's copy.
class LesmailbladModel : public MailbladModel {
    Q_OBJECT

public:
    using Tekeningbeeld = Groepsmailbinding::Tekeningbeeld;
    using BewaarBericht = Groepsmailbinding::BewaarBericht;

    static const QString linkuitleg;
    static const QString geenStukken;
    static const QString geenAdres;

    LesmailbladModel(Administratie& administratie, Inschrijving inschrijving, Lesbladstaat& staat,
                     Tekeningbeeld tekeningbeeld, BewaarBericht bewaarBericht, std::function<void()> sluit,
                     Mailopener mailopener, const Klok& klok = Klok::systeem(), QObject* ouder = nullptr);

    // Fills the starting ticks and the earlier links; once, when the sheet is shown.
    QCoro::Task<> beginKeuze();

    const Inschrijving& inschrijving() const { return m_inschrijving; }
    const Tekeningbeeld& tekeningbeeld() const { return m_tekeningbeeld; }
    const BewaarBericht& bewaarBericht() const { return m_bewaarBericht; }
    std::optional<Leerling> leerling() const;
    // "Lotte Peeters · dinsdag 14 oktober".
    QString ondertitel() const;

    // The pupil's mail contacts and whether each is ticked; the line under each is the store's
    // `contactonderschrift`.
    QList<Contactgegeven> mailcontacten() const;
    const QSet<QString>& adressen() const { return m_adressen; }
    void zetAdres(const QString& waarde, bool aan);
    // The ticked contacts' values and the extra address when not blank, trimmed (`Mailkop::adres`),
    // each once; one that is no address stays, for `adresfout` to name.
    QStringList gekozenAdressen() const;
    // The refusal of the first chosen address that is not one (`Mailkop::adresfout`): the sheet shows
    // it and does not send.
    std::optional<QString> adresfout() const;
    QString afzenderuitleg() const;
    // Under the send row: the address refusal, or why nobody is ticked; empty otherwise.
    QString regeltekst() const;

    Mailvoorbeeld voorbeeld() const;
    std::optional<QUrl> mailtoLink() const override;
    bool kanVersturen() const;
    // The preview button shows only for a ready mail with content.
    bool toontVoorbeeldknop() const { return linksKlaar() && heeftInhoud(); }

    // The work picker's choice: its score files join the lesson and go along.
    void voegPartituurToe(const Werk& werk);
    // Starts the send through the server and closes the sheet; the send outlives it.
    void verstuur();
    // A failure of the sheet's own tools (saving the text to a file).
    void meld(const QString& fout);

protected:
    Lesmail kaleMail(bool metOpdrachten) const override;

private:
    Inschrijving m_inschrijving;
    Tekeningbeeld m_tekeningbeeld;
    BewaarBericht m_bewaarBericht;
    QSet<QString> m_adressen;
};
