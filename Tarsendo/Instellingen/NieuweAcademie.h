#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class Bladknop;
class QLineEdit;

// The sheet "Nieuwe academie": a name, and "Maak aan" hands it on and closes; the presenter makes
// the academy after the sheet has gone.
class NieuweAcademie : public QDialog {
    Q_OBJECT

public:
    NieuweAcademie(std::function<void(const QString&)> maker, QWidget* ouder = nullptr);

    // The name to make the academy with: trimmed of spaces and tabs; none while blank.
    static std::optional<QString> teMaken(const QString& naam);

    QLineEdit* naamveld() const { return m_naam; }
    Bladknop* maakAan() const { return m_maakAan; }

private:
    void maak();

    std::function<void(const QString&)> m_maak;
    QLineEdit* m_naam;
    Bladknop* m_maakAan;
};
