#pragma once

#include "Kern/Jaarplannen/Jaarplansjabloon.h"
#include "Kern/Leerlingen/Inschrijving.h"
#include "Tarsendo/Jaarplannen/SjabloonimportModel.h"

#include <QObject>
#include <QString>

#include <optional>

class Administratie;

// The sheet that saves the year plan of an enrolment or a group hour (the plan id) as a template:
// under a typed name, over the template of the same name after a question, or over a fitting one.
class SjabloonbewarenModel : public QObject {
    Q_OBJECT

public:
    using Rij = SjabloonimportModel::Rij;

    SjabloonbewarenModel(Administratie& administratie, const QString& planId, QObject* ouder = nullptr);

    QString titel() const;
    QString ondertitel() const { return SjabloonimportModel::ondertitel(m_inschrijving); }
    QString naamregel() const { return SjabloonimportModel::naamregel(m_administratie, m_inschrijving); }

    const QString& naam() const { return m_naam; }
    void zetNaam(const QString& naam);
    // The subject as typed and the grade text: what the sheet starts with each time it is shown.
    void vulNaamIn();
    static QString plaatshouder();

    // The template the typed name would replace, compared in search form.
    std::optional<Jaarplansjabloon> bestaand() const;
    QString knoptekst() const;
    QString uitleg() const;
    bool uitlegWaarschuwt() const;
    bool kanBewaren() const;
    static QString lijstkop();
    QList<Rij> passend() const;

    // The button and Return: saves under a free name at once, else asks to replace.
    void bewaarOfVraag();
    // "Vervang…" on a fitting template.
    void vraagVervangen(const QString& sjabloonId);
    const std::optional<Jaarplansjabloon>& vervangen() const { return m_vervangen; }
    QString vervangvraag() const;
    static QString vervanguitleg();
    // "Vervang" in the question: under the found template's name, not the typed one.
    void bevestigVervangen();
    void annuleerVervangen();

    const std::optional<QString>& melding() const { return m_melding; }
    // Closing the result alert closes the sheet.
    void sluitMelding();

signals:
    void gewijzigd();
    void naamGewijzigd();
    void sluit();

private:
    void bewaar(const QString& naam);

    Administratie& m_administratie;
    QString m_planId;
    Inschrijving m_inschrijving;
    QString m_naam;
    std::optional<Jaarplansjabloon> m_vervangen;
    std::optional<QString> m_melding;
};
