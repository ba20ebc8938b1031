#include "Lesuurblad.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Lesuurblad::Lesuurblad(Administratie&, QString lesuurId, std::function<void()> sluit, QWidget* ouder)
    : QDialog(ouder) {
    setMinimumSize(880, 560);
    auto* lagen = new QVBoxLayout(this);
    lagen->addWidget(new QLabel(u"Lesmoment bewerken: "_s + lesuurId));
    connect(this, &QDialog::finished, this, [sluit = std::move(sluit)] {
        if (sluit)
            sluit();
    });
}
