#pragma once

#include <QWidget>

#include <optional>

class Sjabloonblad;
class SjabloonvensterModel;
class Werkplek;

// The window of one year-plan template: the template's sheet while its model is valid. It closes
// itself (and is deleted) as soon as the model is not, also when that is so from the start.
class Sjabloonvenster : public QWidget {
    Q_OBJECT

public:
    Sjabloonvenster(Werkplek& werkplek, std::optional<QString> id, QWidget* ouder = nullptr);

    static constexpr QSize beginmaat{1240, 860};

    SjabloonvensterModel& model() const { return *m_model; }
    // Nothing when the window was invalid from the start.
    Sjabloonblad* blad() const { return m_blad; }

private:
    SjabloonvensterModel* m_model;
    Sjabloonblad* m_blad = nullptr;
};
