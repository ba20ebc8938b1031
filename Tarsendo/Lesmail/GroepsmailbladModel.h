#pragma once

#include "Kern/Basis/Klok.h"
#include "Kern/Bibliotheek/Deellink.h"
#include "Kern/Lessen/Groepsverzending.h"
#include "Kern/Lessen/Lesmail.h"
#include "Kern/Lessen/Lesuur.h"
#include "Tarsendo/Lesmail/Groepsmailbinding.h"
#include "Tarsendo/Lesmail/MailbladModel.h"

#include <QSet>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// The sheet "Mailen naar de groep": which pieces of the group lesson go along (own material may join
// the lesson), which pupils get the mail and whose note goes along in a mail of its own, one extra
// address, a message kept on the lesson, the links made for the chosen pieces, the three ways out
// (the server, the own mail program, the clipboard) and the links sent earlier from this lesson.
// Qt Core only; the lesson changes through the binding to the group lesson sheet.
class GroepsmailbladModel : public MailbladModel {
    Q_OBJECT

public:
    // One pupil of the group hour as the recipients card shows it.
    struct Lid {
        QString inschrijvingId;
        QString naam;         // "Naamloze leerling", or "—" when the pupil is not found
        QString toegankelijk; // the name in "Mailen naar …": empty when the pupil is not found
        QStringList adressen;
        std::optional<QString> notitie; // trimmed; only when not empty
    };

    static const QString linkuitleg;
    static const QString geenStukken;
    static const QString bccuitleg;
    static const QString geenAdres;
    static const QString niemand;

    GroepsmailbladModel(Administratie& administratie, Lesuur lesuur,
                        std::unique_ptr<Groepsmailbinding> binding, std::function<void()> sluit,
                        Mailopener mailopener, const Klok& klok = Klok::systeem(), QObject* ouder = nullptr);
    // Links made here that never left the sheet are withdrawn: nobody could see or withdraw them later.
    ~GroepsmailbladModel() override;

    const Lesuur& lesuur() const { return m_lesuur; }
    // "Koor · woensdag 14 oktober".
    QString ondertitel() const;

    // The sheet came on screen: the assignments are ticked when nothing is.
    void standaardkeuze();

    bool kiestMateriaal() const { return m_kiestMateriaal; }
    void zetKiestMateriaal(bool kiest);

    QList<Lid> leden() const;
    const QSet<QString>& overgeslagen() const { return m_overgeslagen; }
    bool krijgtMail(const QString& inschrijvingId) const { return !m_overgeslagen.contains(inschrijvingId); }
    void zetMailen(const QString& inschrijvingId, bool mailen);
    // Nothing while the default (every non-blank note) holds.
    const std::optional<QSet<QString>>& metNotitie() const { return m_metNotitie; }
    QSet<QString> notitieIds() const;
    bool notitieGaatMee(const QString& inschrijvingId) const { return notitieIds().contains(inschrijvingId); }
    // The first change starts from the default, so only this pupil changes.
    void zetNotitieMee(const QString& inschrijvingId, bool mee);
    // "1 adres", "3 adressen", "0 adressen".
    QString adrestelling() const;
    qsizetype aantalAdressen() const { return verzending().alleAdressen().size(); }
    QString afzendertekst() const;

    Groepsverzending verzending() const;
    // The body as the preview shows it: "Er staat nog niets in." when it is empty.
    QString voorbeeldtekst() const;
    bool kanVersturen() const;
    // Only when nobody gets a mail of their own: everyone in bcc, no "to".
    std::optional<QUrl> mailtoLink() const override;
    bool kanKopieren() const { return heeftInhoud(); }
    // Under the send row when the count is 0, or the refusal of an address that is not one
    // (`Groepsverzending::adresfout`); empty otherwise.
    QString regeltekst() const;

    // Starts the send through the server and closes the sheet; the send outlives it.
    void verstuur();

protected:
    Lesmail kaleMail(bool metOpdrachten) const override;
    void legLinksWeg() override;

private:
    Lesuur m_lesuur;
    QSet<QString> m_overgeslagen;
    std::optional<QSet<QString>> m_metNotitie;
    bool m_kiestMateriaal = false;
};
