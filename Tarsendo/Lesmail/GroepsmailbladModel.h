#pragma once

#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Klok.h"
#include "Kern/Bibliotheek/Deellink.h"
#include "Kern/Lessen/Groepsverzending.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesmail.h"
#include "Kern/Lessen/Lesmailstuk.h"
#include "Kern/Lessen/Lesuur.h"
#include "Kern/Materiaal/Materiaalstuk.h"
#include "Tarsendo/Lesmail/Groepsmailbinding.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>

#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

// The sheet "Mailen naar de groep": which pieces of the group lesson go along (own material may join
// the lesson), which pupils get the mail and whose note goes along in a mail of its own, one extra
// address, a message kept on the lesson, the links made for the chosen pieces, the three ways out
// (the server, the own mail program, the clipboard) and the links sent earlier from this lesson.
// Qt Core only; the lesson changes through the binding to the group lesson sheet.
class GroepsmailbladModel : public QObject {
    Q_OBJECT

public:
    // Hands a mailto address to the own mail program; false when nothing took it.
    using Mailopener = std::function<bool(const QUrl& adres)>;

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
    static const QString materiaalhulp;
    static const QString materiaalvraag;
    static const QString bccuitleg;
    static const QString geenAdres;
    static const QString niemand;
    static const QString leeg;

    GroepsmailbladModel(Administratie& administratie, Lesuur lesuur,
                        std::unique_ptr<Groepsmailbinding> binding, std::function<void()> sluit,
                        Mailopener mailopener, const Klok& klok = Klok::systeem(), QObject* ouder = nullptr);
    // Links made here that never left the sheet are withdrawn: nobody could see or withdraw them later.
    ~GroepsmailbladModel() override;

    Administratie* administratie() const { return m_administratie; }
    const Lesuur& lesuur() const { return m_lesuur; }
    Groepsmailbinding& binding() const { return *m_binding; }
    Les les() const { return m_binding->les(); }
    // "Koor · woensdag 14 oktober".
    QString ondertitel() const;

    // The sheet came on screen: the assignments are ticked when nothing is.
    void standaardkeuze();
    // Asked afresh every time: material added shows up at once.
    QList<Lesmailstuk> stukken() const;
    const QSet<QString>& gekozen() const { return m_gekozen; }
    // Every change of the choice drops the links made for the old one.
    void zetGekozen(const QString& stukId, bool gekozen);

    bool kiestMateriaal() const { return m_kiestMateriaal; }
    void zetKiestMateriaal(bool kiest);
    bool haaltMateriaal() const { return m_haaltMateriaal; }
    // The picked piece joins the lesson (only that piece: unsaved edits of the lesson stay) and is ticked.
    QCoro::Task<> voegMateriaalToe(Materiaalstuk stuk);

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
    const QString& extraAdres() const { return m_extraAdres; }
    void zetExtraAdres(const QString& adres);
    // "1 adres", "3 adressen", "0 adressen".
    QString adrestelling() const;
    qsizetype aantalAdressen() const { return verzending().alleAdressen().size(); }
    QString afzendertekst() const;

    const QString& bericht() const { return m_bericht; }
    // The message goes onto the lesson at every change.
    void zetBericht(const QString& bericht);
    // The card shows: an empty message takes the one on the lesson, without saving it again.
    void neemBerichtOver();

    Groepsverzending verzending() const;
    Lesmail lesmail() const;
    // The chosen pieces that need a link.
    QList<Lesmailstuk> teMaken() const;
    bool isKlaargezet() const;
    // "Maakt de links naar het gekozen stuk, en zet de mail eronder klaar. …"
    QString klaarzettekst() const;
    bool kanKlaarzetten() const { return !m_bezig; }
    // The body as the preview shows it: "Er staat nog niets in." when it is empty.
    QString voorbeeldtekst() const;
    bool heeftInhoud() const { return lesmail().heeftInhoud(); }
    bool kanVersturen() const;
    // Only when nobody gets a mail of their own: everyone in bcc, no "to".
    std::optional<QUrl> mailtoLink() const;
    bool kanKopieren() const { return heeftInhoud(); }
    // Under the send row when the count is 0, or the refusal of an address that is not one
    // (`Groepsverzending::adresfout`); empty otherwise.
    QString regeltekst() const;

    const QList<Lesmail::Verwijzing>& verwijzingen() const { return m_verwijzingen; }
    const QList<Deellink>& gemaakteLinks() const { return m_gemaakteLinks; }
    bool bezig() const { return m_bezig; }
    bool gekopieerd() const { return m_gekopieerd; }
    const std::optional<QString>& fout() const { return m_fout; }

    // Renders and stores the chosen drawings, makes a link per chosen piece; a failure keeps what was
    // prepared before.
    QCoro::Task<> zetKlaar();
    // Starts the send through the server and closes the sheet; the send outlives it.
    void verstuur();
    // The mail text alone, for the clipboard; marks it copied.
    QString kopieer();
    // Opens the own mail program; says so in `fout` when nothing opened.
    void openInMailprogramma();

    QCoro::Task<> laadEerdere();
    const QList<Deellink>& eerdere() const { return m_eerdere; }
    QList<Deellink> eerdereTeTonen() const;
    // "Mama van Ann · 14 okt."
    QString eerdereOndertitel(const Deellink& link) const;
    bool werktNog(const Deellink& link) const { return link.isGeldig(m_klok.nu()); }
    QString geldigheid(const Deellink& link) const { return link.geldigheidstekst(m_klok.nu()); }
    QCoro::Task<> trekIn(Deellink link);

signals:
    void gewijzigd();

private:
    void legLinksWeg();
    void zetFout(std::optional<QString> fout);

    QPointer<Administratie> m_administratie;
    Lesuur m_lesuur;
    std::unique_ptr<Groepsmailbinding> m_binding;
    std::function<void()> m_sluit;
    Mailopener m_mailopener;
    const Klok& m_klok;

    QSet<QString> m_gekozen;
    QSet<QString> m_overgeslagen;
    std::optional<QSet<QString>> m_metNotitie;
    QString m_extraAdres;
    QString m_bericht;
    QList<Lesmail::Verwijzing> m_verwijzingen;
    QList<Deellink> m_gemaakteLinks;
    QList<Deellink> m_eerdere;
    bool m_bezig = false;
    bool m_gekopieerd = false;
    std::optional<QString> m_fout;
    bool m_kiestMateriaal = false;
    bool m_haaltMateriaal = false;
    // The prepared links left the sheet (sent, copied or opened in the mail program): they stay live.
    bool m_uitgegeven = false;
    // Counts the changes of the choice, so a preparation for an older choice is thrown away.
    quint64 m_keuzeversie = 0;
};
