#pragma once

#include "Tarsendo/Jaarplannen/JaarplannenschermModel.h"

#include <QPointer>
#include <QWidget>

class Jaarplanblad;
class Placeholder;
class QScrollArea;
class QVBoxLayout;

// The year-plans area: the sheet of the enrolment its model shows, made anew for another enrolment
// (the old one finishes its item and stores its note as it goes), or the empty-state text.
class Jaarplannenscherm : public QWidget {
    Q_OBJECT

public:
    // Takes the model over.
    explicit Jaarplannenscherm(JaarplannenschermModel* model, QWidget* ouder = nullptr);

    JaarplannenschermModel& model() const { return *m_model; }
    Jaarplanblad* blad() const;
    Placeholder* leeg() const;

private:
    void werkBij();

    JaarplannenschermModel* m_model;
    QScrollArea* m_rol;
    QVBoxLayout* m_lagen;
    QPointer<Jaarplanblad> m_blad;
    QPointer<Placeholder> m_leeg;
    QString m_sleutel; // what is shown: the sheet's enrolment id, or the empty text
    bool m_eerste = true;
};
