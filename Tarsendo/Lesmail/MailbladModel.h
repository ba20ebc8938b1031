#pragma once

#include "Kern/Basis/Klok.h"
#include "Kern/Bibliotheek/Deellink.h"
#include "Kern/Lessen/Les.h"
#include "Kern/Lessen/Lesmail.h"
#include "Kern/Lessen/Lesmailstuk.h"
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

class Administratie;

// What the two composers of a mail about a lesson share: the pieces of the lesson and which go along,
// the message kept on the lesson, one extra address, the links made for the chosen pieces, the earlier
// links of the lesson and the ways out that need no outbox. Qt Core only; the lesson is read and
// changed through the binding.
class MailbladModel : public QObject {
    Q_OBJECT

public:
    // Hands a mailto address to the own mail program; false when nothing took it.
    using Mailopener = std::function<bool(const QUrl& adres)>;

    static const QString geenMailprogramma;
    static const QString geenMailprogrammaZonderServer;
    static const QString materiaalhulp;
    static const QString materiaalvraag;
    // The preview of a mail with nothing in it.
    static const QString leeg;
    static const QString zonderLinkuitleg;

    Administratie* administratie() const;
    Les les() const { return m_binding->les(); }

    // Asked afresh every time: material added shows up at once.
    QList<Lesmailstuk> stukken() const;
    const QSet<QString>& gekozen() const { return m_gekozen; }
    // Every change of the choice drops the links made for the old one.
    void zetGekozen(const QString& stukId, bool gekozen);
    // The chosen pieces that need a link.
    QList<Lesmailstuk> teMaken() const;
    // Without a page online nothing is prepared: the mail names the pieces at once.
    bool linksKlaar() const { return linkregel() || teMaken().isEmpty() || !m_verwijzingen.isEmpty(); }
    // Why the mail names its pieces without a link (`zonderLinkuitleg`); none where links work.
    std::optional<QString> linkregel() const;
    // "Maakt de links naar het gekozen stuk, en zet de mail eronder klaar. …"
    QString klaarzettekst() const;
    bool kanKlaarzetten() const { return !m_bezig; }

    bool haaltMateriaal() const { return m_haaltMateriaal; }
    // The picked piece joins the lesson (only that piece: unsaved edits of the lesson stay) and is ticked.
    // One copy at a time.
    QCoro::Task<> voegMateriaalToe(Materiaalstuk stuk);

    const QString& extraAdres() const { return m_extraAdres; }
    void zetExtraAdres(const QString& adres);

    const QString& bericht() const { return m_bericht; }
    // The message goes onto the lesson at every change.
    void zetBericht(const QString& bericht);
    // The card shows: an empty message takes the one on the lesson, without saving it again.
    void neemBerichtOver();

    // The mail with the message, the links made and the earliest day one of them expires; without a page
    // online, the chosen pieces by name.
    Lesmail lesmail() const;
    bool heeftInhoud() const { return lesmail().heeftInhoud(); }

    const QList<Lesmail::Verwijzing>& verwijzingen() const { return m_verwijzingen; }
    const QList<Deellink>& gemaakteLinks() const { return m_gemaakteLinks; }
    bool bezig() const { return m_bezig; }
    bool gekopieerd() const { return m_gekopieerd; }
    const std::optional<QString>& fout() const { return m_fout; }

    // Renders and stores the chosen drawings, makes a link per chosen piece; a failure keeps what was
    // prepared before.
    QCoro::Task<> zetKlaar();
    // The mail text alone, for the clipboard; marks it copied.
    QString kopieer();
    // Opens the own mail program; says so in `fout` when nothing opened.
    void openInMailprogramma();
    virtual std::optional<QUrl> mailtoLink() const = 0;

    QCoro::Task<> laadEerdere();
    const QList<Deellink>& eerdere() const { return m_eerdere; }
    // The links of `eerdere` sent to someone and not made in this sheet.
    QList<Deellink> eerdereVerstuurd() const;
    // "Lotte · 14 okt."
    QString eerdereOndertitel(const Deellink& link) const;
    bool werktNog(const Deellink& link) const { return link.isGeldig(m_klok.nu()); }
    QString geldigheid(const Deellink& link) const { return link.geldigheidstekst(m_klok.nu()); }
    QCoro::Task<> trekIn(Deellink link);

signals:
    void gewijzigd();

protected:
    MailbladModel(Administratie& administratie, std::unique_ptr<Groepsmailbinding> binding,
                  std::function<void()> sluit, Mailopener mailopener, const Klok& klok, QObject* ouder);

    // The mail of the lesson before the message and the links go in.
    virtual Lesmail kaleMail(bool metOpdrachten) const = 0;
    // Drops the links made for an older choice; a later preparation for it is thrown away.
    virtual void legLinksWeg();
    void zetFout(std::optional<QString> fout);
    // Links nobody will get to see: withdrawn, one after another, also once the sheet is gone.
    static QCoro::Task<> trekAllesIn(QPointer<Administratie> administratie, QList<Deellink> links);
    void kies(const QString& stukId) { m_gekozen.insert(stukId); }
    QStringList linkIds() const;
    // The prepared links left the sheet (sent, copied or opened in the mail program).
    void geefUit() { m_uitgegeven = true; }
    bool isUitgegeven() const { return m_uitgegeven; }
    void sluit() const;
    Groepsmailbinding& lesbinding() const { return *m_binding; }

private:
    QPointer<Administratie> m_administratie;
    std::unique_ptr<Groepsmailbinding> m_binding;
    std::function<void()> m_sluit;
    Mailopener m_mailopener;
    const Klok& m_klok;

    QSet<QString> m_gekozen;
    QString m_extraAdres;
    QString m_bericht;
    QList<Lesmail::Verwijzing> m_verwijzingen;
    QList<Deellink> m_gemaakteLinks;
    QList<Deellink> m_eerdere;
    bool m_bezig = false;
    bool m_gekopieerd = false;
    bool m_haaltMateriaal = false;
    std::optional<QString> m_fout;
    bool m_uitgegeven = false;
    // Counts the changes of the choice, so a preparation for an older choice is thrown away.
    quint64 m_keuzeversie = 0;
};
