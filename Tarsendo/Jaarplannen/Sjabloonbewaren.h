/*
 * Shows a name field, a save button and the existing templates, while the model it creates
 * supplies the texts and takes the decisions.
 */
#pragma once

#include "Tarsendo/Jaarplannen/Sjabloonkader.h"

#include <QStringList>

class Administratie;
class Pilknop;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class SjabloonbewarenModel;

// The sheet "Sjabloon bewaren" over a year plan, opened through `Sjabloonkader::open`.
class Sjabloonbewaren : public Sjabloonkader {
    Q_OBJECT

public:
    Sjabloonbewaren(Administratie& administratie, const QString& planId, QWidget* ouder = nullptr);

    SjabloonbewarenModel& model() const { return *m_model; }
    QLineEdit* naamveld() const { return m_naam; }
    Pilknop* bewaarknop() const { return m_bewaar; }
    QLabel* uitleg() const { return m_uitleg; }

protected:
    void showEvent(QShowEvent* gebeurtenis) override;

private:
    void werkBij() override;
    void bouwLijst();

    SjabloonbewarenModel* m_model;
    QLineEdit* m_naam;
    Pilknop* m_bewaar;
    QLabel* m_uitleg;
    QVBoxLayout* m_lijst;
    // Id, title and subtitle of the rows on screen, one after another; bouwLijst compares with it
    // to avoid a needless rebuild.
    QStringList m_getoond;
};
