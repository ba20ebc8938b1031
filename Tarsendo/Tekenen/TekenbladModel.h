#pragma once

#include "Kern/Materiaal/Tekenstreken.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class Administratie;
class Klok;

// The drawing sheet without its widgets: the strokes with their undo and redo, the pen, marker and
// eraser, the paper, the name, loading a stored drawing and storing it under a new id.
class TekenbladModel : public QObject {
    Q_OBJECT

public:
    using Streek = Tekenstreken::Streek;
    enum class Gereedschap { pen, stift, gum };
    // The stored drawing's id and the name as typed.
    using Bewaard = std::function<void(const QString& id, const QString& naam)>;

    static inline const QString zwart = QStringLiteral("#000000FF");
    static inline const QString stiftkleur = QStringLiteral("#FFD60A80");
    static constexpr double stiftbreedte = 18;
    static constexpr double gumrand = 8;
    // As a cloud account has it; on this computer as `Verbindingszin` words it.
    static inline const QString ophaalfout =
        QStringLiteral("De tekening kon niet opgehaald worden. Controleer de verbinding.");
    static inline const QString bewaarfout =
        QStringLiteral("De tekening kon niet bewaard worden. Controleer de verbinding.");
    // A drawing that came but is not read: larger than a sheet reads, or no drawing at all.
    static inline const QString teGrootfout =
        QStringLiteral("Deze tekening is te groot om te tonen. Ze blijft zoals ze is.");
    static inline const QString onleesbaarfout =
        QStringLiteral("Deze tekening kan niet gelezen worden. Ze blijft zoals ze is.");

    // The fixed choices, in the order the toolbar shows them.
    struct Kleurkeuze {
        QString naam;
        QString kleur;
    };
    static inline const QList<Kleurkeuze> kleuren{{QStringLiteral("Zwart"), zwart},
                                                  {QStringLiteral("Blauw"), QStringLiteral("#0A84FFFF")},
                                                  {QStringLiteral("Rood"), QStringLiteral("#FF3B30FF")},
                                                  {QStringLiteral("Groen"), QStringLiteral("#34C759FF")}};
    struct Diktekeuze {
        QString naam;
        double dikte;
    };
    static inline const QList<Diktekeuze> dikten{
        {QStringLiteral("Dun"), 2}, {QStringLiteral("Gewoon"), 3}, {QStringLiteral("Dik"), 6}};
    // The name of the width chosen; "Gewoon" for a width not among the choices.
    QString diktenaam() const;

    TekenbladModel(Administratie& administratie, QString lesId, std::optional<QString> tekeningId,
                   QString beginnaam, Bewaard bewaard, const Klok& klok, QObject* ouder = nullptr);

    const QList<Streek>& streken() const { return m_streken; }
    const QList<Streek>& begin() const { return m_begin; }
    const std::optional<Streek>& bezigeStreek() const { return m_bezigeStreek; }
    const QList<QList<Streek>>& terug() const { return m_terug; }
    const QList<QList<Streek>>& vooruit() const { return m_vooruit; }
    Gereedschap gereedschap() const { return m_gereedschap; }
    const QString& kleur() const { return m_kleur; }
    double dikte() const { return m_dikte; }
    const QString& naam() const { return m_naam; }
    bool witBlad() const { return m_witBlad; }
    bool beginWit() const { return m_beginWit; }
    bool aanHetLaden() const { return m_aanHetLaden; }
    bool onleesbaar() const { return m_onleesbaar; }
    bool bezig() const { return m_bezig; }
    const std::optional<QString>& melding() const { return m_melding; }
    // Input and the tools wait while a drawing loads or after it could not be read.
    bool geblokkeerd() const { return m_aanHetLaden || m_onleesbaar; }

    void zetGereedschap(Gereedschap gereedschap);
    // A colour is the pen's: choosing one takes the pen.
    void zetKleur(const QString& kleur);
    void zetDikte(double dikte);
    void zetNaam(const QString& naam);
    void zetWitBlad(bool witBlad);

    // A point in sheet points; the pressure only from a tablet, also when it is 0.
    Tekenstreken::Punt maakPunt(QPointF plek, std::optional<double> druk) const;
    void neer(QPointF plek, std::optional<double> druk);
    void sleep(QPointF plek, std::optional<double> druk);
    void op();
    // Removes every whole stroke with a point within its half width and 8 points of `plek`.
    void gumUit(QPointF plek);
    // One undo step.
    void vervangStreken(QList<Streek> nieuw);
    void maakOngedaan();
    void doeOpnieuw();
    // From the finished strokes, never below the sheet's 1366 × 920.
    QSizeF bladmaat() const;
    // The sheet's scale in an area of that size: it fits with 16 points around, never enlarged.
    static double schaal(QSizeF beschikbaar, QSizeF blad);

    QCoro::Task<> laadTekening();
    // Stores a change under a new id, passes on a rename, or only closes.
    QCoro::Task<> gereed();

signals:
    void gewijzigd();
    void sluiten();

private:
    void meld();
    // The picture after the store, also when the sheet has closed by then.
    static QCoro::Task<> bewaarBeeld(QPointer<Administratie> administratie, QString lesId, QString id);

    QPointer<Administratie> m_administratie;
    QString m_lesId;
    std::optional<QString> m_tekeningId;
    QString m_beginnaam;
    Bewaard m_bewaard;
    const Klok& m_klok;
    bool m_bewaardGemeld = false;

    QList<Streek> m_streken;
    QList<Streek> m_begin;
    std::optional<Streek> m_bezigeStreek;
    QDateTime m_begintijd;
    QList<QList<Streek>> m_terug;
    QList<QList<Streek>> m_vooruit;
    Gereedschap m_gereedschap = Gereedschap::pen;
    QString m_kleur = zwart;
    double m_dikte = 3;
    QString m_naam;
    bool m_witBlad = false;
    bool m_beginWit = false;
    bool m_aanHetLaden = true;
    bool m_onleesbaar = false;
    bool m_bezig = false;
    std::optional<QString> m_melding;
};
