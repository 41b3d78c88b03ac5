#include "EmployeeWindows.h"
#include "PayerWindows.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    payer::registerPayerWindows();
    employees::registerEmployeeWindows();
    return core::runVelmar(app);
}
