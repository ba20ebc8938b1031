#pragma once

#include "Tarsendo/Jaarplannen/LeerplandoelbeheerModel.h"

#include <QPointer>
#include <QWidget>

#include <optional>

#include "Tarsendo/Jaarplannen/Doelbewerker.h"

#include <QFileDialog>
#include <QMessageBox>

class Leerplandoelbeheer;
class Verwijderingsvraag;

// The settings page of year plans. It holds the curriculum goals card and answers what the card asks:
// the goal editor, the file of own goals to read with its result, the spreadsheet to save, and the
// deletion and restore-all questions. The cards of templates come later; their place holds a stand-in.
class Jaarplaninstellingen : public QWidget {
    Q_OBJECT

public:
    explicit Jaarplaninstellingen(Administratie& administratie, QWidget* ouder = nullptr);

    LeerplandoelbeheerModel& doelmodel() const { return *m_model; }
    Leerplandoelbeheer* doelkaart() const { return m_kaart; }
    Verwijderingsvraag& verwijderingsvraag() const { return *m_vraag; }
    // What is open now; none when nothing is.
    Doelbewerker* bewerker() const { return m_bewerker; }
    QMessageBox* melding() const { return m_melding; }
    QMessageBox* herstelvraag() const { return m_herstelvraag; }
    QFileDialog* bestandskiezer() const { return m_kiezer; }

    // Reads the chosen file of own goals and shows the result.
    void leesIn(const QString& pad);
    // Writes the spreadsheet to the chosen file; a failure is shown.
    bool bewaar(const LeerplandoelbeheerModel::Uitvoer& uitvoer, const QString& pad);

    void zetGezochteKaart(const std::optional<QString>& anker);

private:
    void openBewerker(const Doelbewerking& bewerking);
    void openInlezen();
    void openBewaren(const LeerplandoelbeheerModel::Uitvoer& uitvoer);
    void openHerstelvraag();
    void toonMelding(const LeerplandoelbeheerModel::Melding& melding);

    Administratie& m_administratie;
    LeerplandoelbeheerModel* m_model;
    Leerplandoelbeheer* m_kaart;
    Verwijderingsvraag* m_vraag;
    QPointer<Doelbewerker> m_bewerker;
    QPointer<QMessageBox> m_melding;
    QPointer<QMessageBox> m_herstelvraag;
    QPointer<QFileDialog> m_kiezer;
};
