#pragma once

#include "Tarsendo/Jaarplannen/Sjabloonkader.h"

class Administratie;
class Draaiwiel;
class QVBoxLayout;
class SjabloonimportModel;

// The sheet "Sjabloon importeren" over a year plan, opened through `Sjabloonkader::open`.
class Sjabloonimport : public Sjabloonkader {
    Q_OBJECT

public:
    Sjabloonimport(Administratie& administratie, const QString& planId, QWidget* ouder = nullptr);

    SjabloonimportModel& model() const { return *m_model; }

private:
    void werkBij() override;
    void bouwBlokken();

    SjabloonimportModel* m_model;
    QVBoxLayout* m_blokken;
    Draaiwiel* m_draaiwiel;
};
