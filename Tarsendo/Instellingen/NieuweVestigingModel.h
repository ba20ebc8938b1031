#pragma once

#include <QString>

#include <functional>

// The sheet that asks the name of a new branch: it can create once the name holds more than spaces
// and tabs, and hands the trimmed name over.
class NieuweVestigingModel {
public:
    using Maak = std::function<void(const QString& naam)>;

    explicit NieuweVestigingModel(Maak maak) : m_maak(std::move(maak)) {}

    const QString& naam() const { return m_naam; }
    void zetNaam(QString naam) { m_naam = std::move(naam); }
    // Spaces and tabs at both ends go; line breaks stay.
    QString bijgesneden() const;
    bool kanMaken() const { return !bijgesneden().isEmpty(); }
    // "Maak aan" and Return: true when the branch was handed over and the sheet is to close. Only
    // the first such call hands it over: a Return that reaches both the field and the default button
    // makes one branch.
    bool maak();
    bool gemaakt() const { return m_gemaakt; }

private:
    Maak m_maak;
    QString m_naam;
    bool m_gemaakt = false;
};
