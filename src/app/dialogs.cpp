#include "app/dialogs.h"
#include "app/look.h"
#include <QMessageBox>
#include <QPushButton>

namespace {
class RealDialogs : public Dialogs {
public:
    bool jaNee(QWidget* parent, const QString& titel, const QString& tekst) override {
        QMessageBox box(QMessageBox::NoIcon, titel, tekst, QMessageBox::NoButton, parent);
        QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        QPushButton* nee = box.addButton(QStringLiteral("&Nee"), QMessageBox::NoRole);
        box.setDefaultButton(ja);
        box.setEscapeButton(nee);
        box.exec();
        return box.clickedButton() == ja;
    }
    void ok(QWidget* parent, const QString& titel, const QString& tekst) override {
        QMessageBox box(QMessageBox::NoIcon, titel, tekst, QMessageBox::Ok, parent);
        box.exec();
    }
};

Dialogs* g_override = nullptr;
} // namespace

Dialogs& dialogs() {
    static RealDialogs real;
    return g_override ? *g_override : real;
}

void setDialogs(Dialogs* d) { g_override = d; }

QString programmaTitel() { return QString::fromLatin1(kVensterTitel); }
