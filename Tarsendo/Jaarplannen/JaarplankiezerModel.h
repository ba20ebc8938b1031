#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// The plan picker of a pupil's year-plan sheet: the enrolments on offer, narrowed by academy, grade
// pills and a search, and the choice handed to the host. It changes nothing outside its own state.
class JaarplankiezerModel : public QObject {
    Q_OBJECT

public:
    // One entry: the enrolment whose plan it opens, as the list shows it.
    struct Keuze {
        QString id;
        QString naam;     // the pupil, with " · " and the subject when the pupil has several entries
        QString leerjaar; // "3.2"; empty without a study year
        std::optional<QString> academieId; // absent when the pupil is not known
        qint64 graad = 0;                  // 0 without a study year

        bool operator==(const Keuze&) const = default;
    };
    // A grade pill: 2 to 4, 5 for the specialisation and 0 for no study year. Grade 1 has none.
    struct Graadpil {
        qint64 graad;
        QString label;
        QString hulp;
    };
    using Kies = std::function<void(const QString& inschrijvingId)>;

    static inline const QString knoplabel = QStringLiteral("Kies een leerling");
    static inline const QString knophulp = QStringLiteral("Naar het jaarplan van een andere leerling");
    static inline const QString zoekprompt = QStringLiteral("Zoek een leerling");
    static inline const QString niemand = QStringLiteral("Niemand gevonden.");

    JaarplankiezerModel(QList<Keuze> keuzes, QString huidig, Kies kies, QObject* ouder = nullptr);

    static const QList<Graadpil>& graadpillen();

    const QList<Keuze>& keuzes() const { return m_keuzes; }
    // The offer follows the store.
    void zetKeuzes(QList<Keuze> keuzes);
    const QString& huidig() const { return m_huidig; }

    bool open() const { return m_open; }
    // Closing, however it happens, empties the search; academy and grades stay.
    void zetOpen(bool open);
    const QString& zoek() const { return m_zoek; }
    void zetZoek(const QString& zoek);
    const std::optional<QString>& academie() const { return m_academie; }
    void zetAcademie(std::optional<QString> academie);
    const QSet<qint64>& graden() const { return m_graden; }
    bool graadAan(qint64 graad) const { return m_graden.contains(graad); }
    void schakelGraad(qint64 graad);

    // The search text without the spaces and tabs around it; line ends stay.
    static QString zoekterm(const QString& zoek);
    // The entries that pass the academy, the grades and the search, in their order.
    QList<Keuze> zichtbaar() const;
    // A click on an entry: the popover closes; only another entry than the open one is handed on.
    void kies(const QString& id);

signals:
    void gewijzigd();

private:
    QList<Keuze> m_keuzes;
    QString m_huidig;
    Kies m_kies;
    bool m_open = false;
    QString m_zoek;
    std::optional<QString> m_academie;
    QSet<qint64> m_graden;
};
