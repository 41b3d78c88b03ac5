#include "EmployeeWindows.h"
#include "PayerWindows.h"
#include "SalaryWindows.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    payer::registerPayerWindows();
    employees::registerEmployeeWindows();
    salaries::registerSalaryWindows();
    return core::runVelmar(app);
}
