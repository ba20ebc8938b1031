#pragma once

#include "Tarsendo/Leerlingen/NieuweLeerlingModel.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

class Bladknop;
class Kiesveld;
class Optioneeldatumveld;
class QLabel;
class QLineEdit;
class QStackedWidget;
class Tekstveld;
class Verwijderingsvraag;

// The sheet "Nieuwe leerling" (580 wide): the pupil's name, birth date and address, the first
// enrolment, contacts and characteristics; "Maak aan" creates pupil and enrolment together.
class NieuweLeerling : public QDialog {
    Q_OBJECT

public:
    NieuweLeerling(Administratie& administratie, NieuweLeerlingModel::Klaar klaar, QWidget* ouder = nullptr);

    // The sheet's height: the room a sheet has, 760 without a window, kept between 480 and 760.
    static int hoogte(std::optional<int> beschikbaar);

    NieuweLeerlingModel& model() const { return *m_model; }
    Tekstveld* voornaam() const { return m_voornaam; }
    Tekstveld* familienaam() const { return m_familienaam; }
    Optioneeldatumveld* geboortedatum() const { return m_geboortedatum; }
    QLineEdit* adres() const { return m_adres; }
    Kiesveld* academie() const { return m_academie; }
    Kiesveld* schooljaar() const { return m_schooljaar; }
    Kiesveld* vak() const { return m_vak; }
    Kiesveld* doelgroep() const { return m_doelgroep; }
    Kiesveld* leerjaar() const { return m_leerjaar; }
    Kiesveld* optie() const { return m_optie; }
    QLabel* status() const { return m_status; }
    QLabel* statussymbool() const { return m_statussymbool; }
    Bladknop* maakknop() const { return m_maak; }
    Bladknop* annuleerknop() const { return m_annuleer; }
    Verwijderingsvraag* verwijderingsvraag() const { return m_vraag; }
    // The question before what was filled in is thrown away; null while not asked.
    QMessageBox* weggooivraag() const { return m_weggooivraag; }

    // Escape, "Annuleer" and the teacher closing the window: with something filled in, only after
    // asking. A close by the program itself (another sheet takes its place) does not ask.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* gebeurtenis) override;
    void closeEvent(QCloseEvent* gebeurtenis) override;

private:
    QWidget* kop();
    QWidget* formulier();
    QWidget* voet();
    void kiesVak(const QVariant& waarde);
    void werkBij();
    void maak();

    NieuweLeerlingModel* m_model;
    Verwijderingsvraag* m_vraag;
    QStackedWidget* m_avatar = nullptr;
    Tekstveld* m_voornaam = nullptr;
    Tekstveld* m_familienaam = nullptr;
    Optioneeldatumveld* m_geboortedatum = nullptr;
    QLineEdit* m_adres = nullptr;
    Kiesveld* m_academie = nullptr;
    Kiesveld* m_schooljaar = nullptr;
    Kiesveld* m_vak = nullptr;
    Kiesveld* m_doelgroep = nullptr;
    Kiesveld* m_leerjaar = nullptr;
    Kiesveld* m_optie = nullptr;
    QLabel* m_statussymbool = nullptr;
    QLabel* m_status = nullptr;
    Bladknop* m_annuleer = nullptr;
    Bladknop* m_maak = nullptr;
    QPointer<QMessageBox> m_weggooivraag;
    bool m_zonderVraag = false;
};
