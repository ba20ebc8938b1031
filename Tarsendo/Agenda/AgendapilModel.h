#pragma once

#include "Kern/Activiteiten/Agenda.h"
#include "Kern/Activiteiten/Eigenagenda.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <optional>

class Voorkeuren;

// The calendar filter of the activities screen: which calendars' activities are hidden (by calendar
// key), and whether appointments hidden one by one show again. The host hands in the calendars and the
// count; the hidden set is the host's too, or, bound to the preferences, the stored one.
class AgendapilModel : public QObject {
    Q_OBJECT

public:
    struct Rij {
        QString sleutel;
        std::optional<qint64> tint; // none: the accent colour of the plain own activities
        QString naam;
        bool operator==(const Rij&) const = default;
    };

    // Where the hidden keys of the activities screen are kept.
    static inline const QString voorkeursleutel = QStringLiteral("activiteiten.verborgenBronnen");
    static inline const QString kruishulp = QStringLiteral("Toon alle agenda's weer");

    // With `voorkeuren` the hidden set is the stored one: read now, written at every choice, followed
    // when another window changes it.
    explicit AgendapilModel(Voorkeuren* voorkeuren = nullptr, QObject* ouder = nullptr);

    // The plain own activities first, then the own agendas, then the followed calendars.
    static QList<Rij> rijen(const QList<Agenda>& agendas, const QList<Eigenagenda>& eigenagendas);
    // Looks at the set, not at the rows: keys of calendars that are gone still make a filter.
    static QString titel(const QList<Rij>& rijen, const QSet<QString>& verborgen);
    static QString verborgentekst(qint64 aantal);
    // The stored form of a set of calendar keys: sorted, joined by ",".
    static QString bronnentekst(const QSet<QString>& bronnen);
    static QSet<QString> leesVerborgen(const Voorkeuren& voorkeuren);
    static void bewaarVerborgen(Voorkeuren& voorkeuren, const QSet<QString>& verborgen);

    void zetAgendas(QList<Agenda> agendas);
    void zetEigenagendas(QList<Eigenagenda> eigenagendas);
    // What the host holds now; tells no choice back.
    void zetVerborgen(QSet<QString> verborgen);
    void zetToonVerborgen(bool toon);
    void zetAantalVerborgen(qint64 aantal);

    QList<Rij> rijen() const { return rijen(m_agendas, m_eigenagendas); }
    QString titel() const { return titel(rijen(), m_verborgen); }
    const QSet<QString>& verborgen() const { return m_verborgen; }
    bool gefilterd() const { return !m_verborgen.isEmpty(); }
    bool isGetoond(const QString& sleutel) const { return !m_verborgen.contains(sleutel); }
    bool toonVerborgen() const { return m_toonVerborgen; }
    qint64 aantalVerborgen() const { return m_aantalVerborgen; }
    // The box stays while it is on, even with nothing hidden, so that it can be switched off.
    bool toontVerborgenvak() const { return m_aantalVerborgen > 0 || m_toonVerborgen; }
    QString verborgentekst() const { return verborgentekst(m_aantalVerborgen); }

    // The teacher's choices.
    void wissel(const QString& sleutel);
    void toonAlles();
    void kiesToonVerborgen(bool toon);

signals:
    void gewijzigd();
    void verborgenGekozen(const QSet<QString>& verborgen);
    void toonVerborgenGekozen(bool toon);

private:
    void kiesVerborgen(QSet<QString> verborgen);

    QPointer<Voorkeuren> m_voorkeuren;
    QList<Agenda> m_agendas;
    QList<Eigenagenda> m_eigenagendas;
    QSet<QString> m_verborgen;
    bool m_toonVerborgen = false;
    qint64 m_aantalVerborgen = 0;
};
