#pragma once

#include "Kern/Activiteiten/Agenda.h"
#include "Kern/Activiteiten/Eigenagenda.h"
#include "Kern/Administratie/Administratie.h"
#include "Kern/Basis/Kalender.h"
#include "Tarsendo/Onderdelen/Keuze.h"
#include "Tarsendo/Onderdelen/Verwijdering.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

// The sheet "Agenda's": the followed calendars with their status, school, hidden appointments and
// lesson-free days; the own agendas and the making of a new one; the form that follows a calendar by
// its link. Every change is one store operation; the sheet keeps only its form, made afresh each time
// it opens.
class AgendabeheerModel : public QObject {
    Q_OBJECT

public:
    static const QString titel;
    static const QString gevolgduitleg;
    static const QString eigenuitleg;
    static const QString linkhulp;
    static const QString naamvoorbeeld;
    static const QString stopvraag;
    static const QString lesvrijhulp;

    // `gebruiker`: the calendar of "today" in the status texts, and its locale writes them.
    AgendabeheerModel(Administratie& administratie, Kalender gebruiker, QObject* ouder = nullptr);

    Administratie& administratie() const { return *m_administratie; }

    // The followed calendars.
    bool toontGevolgd() const;
    static QString naamVan(const Agenda& agenda); // "Agenda" for an empty name
    static QString statustekst(const Agenda& agenda, const QDateTime& nu, const Kalender& gebruiker);
    QString statustekst(const Agenda& agenda) const;
    // The line under a calendar's name: its error when the server's last refresh failed, else the status.
    QString regeltekst(const Agenda& agenda) const;
    static qint64 tint(const Agenda& agenda);
    bool toontLesvrij() const;      // there is an academy whose lessons a day can free
    bool toontVan() const;          // two academies or more: a calendar and the form choose one
    QList<Keuze> vanKeuzes() const; // each academy by name, then "Alle academies" (no value)
    // The one academy of a calendar tied to exactly one; else no value.
    static QVariant vanSelectie(const Agenda& agenda);
    void kiesVan(const QString& agendaId, const QVariant& academieId);
    static QString verborgentekst(qint64 aantal);
    qint64 aantalVerborgen(const QString& agendaId) const;
    void toonWeer(const QString& agendaId);
    static QString stopuitleg(const Agenda& agenda);
    void stop(const QString& agendaId);
    // The trimmed name; an empty one changes nothing.
    void hernoem(const QString& agendaId, const QString& naam);

    // The own agendas.
    const QString& eigenNaam() const { return m_eigenNaam; }
    void zetEigenNaam(const QString& naam);
    Eigenagenda::Kleur eigenKleur() const { return m_eigenKleur; }
    void zetEigenKleur(Eigenagenda::Kleur kleur);
    bool kanMaken() const;
    void maakAan();
    // The first colour no own agenda has, in the colours' order; blue when all are taken.
    static Eigenagenda::Kleur vrijeKleur(const QList<Eigenagenda>& eigenagendas);
    Verwijdering verwijdering(const Eigenagenda& agenda) const;

    // The follow form.
    const QString& naam() const { return m_naam; }
    void zetNaam(const QString& naam);
    const QString& adres() const { return m_adres; }
    void zetAdres(const QString& adres);
    const std::optional<QString>& nieuweAcademie() const { return m_nieuweAcademie; }
    // Empty text: all academies.
    void kiesNieuweAcademie(const QString& academieId);
    QList<Keuze> formkeuzes() const; // each academy by name, then "Alle academies" (the empty text)
    bool bezig() const { return m_bezig; }
    const std::optional<QString>& fout() const { return m_fout; }
    // "Volgen" also needs a name; Return in the link field does not.
    bool kanVolgen() const;
    void volg();
    // "Alles bijwerken"; its message shows where the follow form's does.
    bool kanBijwerken() const;
    void werkAllesBij();

signals:
    void gewijzigd();

private:
    QCoro::Task<> volgOpAchtergrond(QString naam, QString adres, QStringList academieIds);
    QCoro::Task<> werkBijOpAchtergrond();
    // An answer that comes after the sheet closed reaches the teacher in the list of refusals.
    static void meldNaSluiten(const QPointer<Administratie>& administratie, const QString& wat,
                              const QString& melding);

    QPointer<Administratie> m_administratie;
    Kalender m_gebruiker;
    QString m_naam;
    QString m_adres;
    bool m_bezig = false;
    std::optional<QString> m_fout;
    QString m_eigenNaam;
    Eigenagenda::Kleur m_eigenKleur = Eigenagenda::Kleur::blauw;
    std::optional<QString> m_nieuweAcademie;
};
