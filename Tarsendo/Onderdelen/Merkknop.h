#pragma once

#include "Tarsendo/Onderdelen/Getekendeknop.h"

// The brand button of the sign-in screens and first steps: 30 points high in the platform accent
// (`vol`) or outlined, optionally as wide as the space offered (`breed`).
class Merkknop : public Getekendeknop {
    Q_OBJECT

public:
    Merkknop(const QString& tekst, bool vol, bool breed = false, QWidget* ouder = nullptr);

    bool gevuld() const { return m_vol && isEnabled(); }
    QColor inkt() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    qreal focusstraal() const override { return 15; }

private:
    bool m_vol;
    bool m_breed;
};

// The label of a button of an outside sign-in provider: a black pill with white symbol and text,
// inverted in the dark appearance.
class Merklabel : public Getekendeknop {
    Q_OBJECT

public:
    Merklabel(const QString& symbool, const QString& tekst, const QFont& letters, QWidget* ouder = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QFont m_letters;
};

// The two shared fonts of brand buttons and labels.
QFont merkletters();
QFont kleineMerkletters();
