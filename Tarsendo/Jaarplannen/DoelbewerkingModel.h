#pragma once

#include "Kern/Jaarplannen/Onderwijsdoel.h"
#include "Tarsendo/Jaarplannen/Doelbewerking.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class Administratie;

// The goal editor: an own wording over an official goal, or the code, core competence and text of an
// own goal. The fields are filled once, when the editor is made; only `bewaar` writes.
class DoelbewerkingModel : public QObject {
    Q_OBJECT

public:
    DoelbewerkingModel(Administratie& administratie, Doelbewerking bewerking, QObject* ouder = nullptr);

    const Doelbewerking& bewerking() const { return m_bewerking; }
    // The goal as the goal file has it, without the teacher's adjustments; only for an official goal.
    std::optional<Onderwijsdoel> officieelDoel() const;
    // The goal as the teacher sees it now; none for a new goal or one that is gone.
    std::optional<Onderwijsdoel> huidigDoel() const;
    // Official mode: only an own wording; otherwise code, core competence and text.
    bool isOfficieel() const { return officieelDoel().has_value(); }

    QString titel() const;
    QString ondertitel() const;
    // "Jouw tekst" or "Doel".
    QString kaarttitel() const;
    static inline const QString notitie =
        QStringLiteral("Laat je het leeg, of gelijk aan de officiële tekst, dan geldt die weer.");
    // The core competences, by position.
    QStringList rubriekkeuzes() const;

    const QString& tekst() const { return m_tekst; }
    const QString& code() const { return m_code; }
    qint64 rubriek() const { return m_rubriek; }
    void zetTekst(const QString& tekst);
    void zetCode(const QString& code);
    void zetRubriek(qint64 rubriek);

    // Always for an official goal, so that an emptied field brings the official text back; for an own
    // goal only with some text.
    bool kanBewaren() const;
    // One write through the store; the store trims and decides what an empty text means.
    void bewaar();

signals:
    void gewijzigd();

private:
    Administratie& m_administratie;
    Doelbewerking m_bewerking;
    QString m_tekst;
    QString m_code;
    qint64 m_rubriek = 0;
};
