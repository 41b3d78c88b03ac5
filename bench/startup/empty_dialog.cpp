// An empty Qt dialog: the baseline of the program's start-up. Built a second
// time with the libraries the program loads beyond Qt Widgets, so that their
// loading can be told from the program's own work. With --caption it shows a
// Persian caption in the program's font: the cost of Qt's first text.
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

#ifdef WITH_PROGRAM_LIBRARIES
#include <QPrinterInfo>
#include <QSqlDatabase>
#include <sodium.h>
#include <sqlite3.h>
#include <zint.h>

// One symbol of each library, so the linker keeps it and the loader loads it.
void *const kLoaded[] = {reinterpret_cast<void *>(&sqlite3_libversion),
                         reinterpret_cast<void *>(&sodium_version_string),
                         reinterpret_cast<void *>(&ZBarcode_Create),
                         reinterpret_cast<void *>(&QSqlDatabase::drivers),
                         reinterpret_cast<void *>(&QPrinterInfo::availablePrinterNames)};
#endif

int main(int argc, char **argv)
{
#ifdef WITH_PROGRAM_LIBRARIES
    void *const *volatile keep = kLoaded;
    (void)keep;
#endif
    QApplication app(argc, argv);
    QDialog dialog;
    if (app.arguments().contains(QStringLiteral("--caption"))) {
        QFont font(QStringLiteral("Noto Sans Arabic UI"));
        font.setPointSize(10);
        QApplication::setFont(font);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("نام کاربر :"), &dialog));
    }
    dialog.resize(400, 300);
    dialog.show();
    return app.exec();
}
