/*
 * Creates the Qt application, registers each group's windows, then hands control to
 * core::runVelmar, whose result becomes the exit code.
 */
#include "EmployeeWindows.h"
#include "MaintenanceWindows.h"
#include "PayerWindows.h"
#include "SalaryWindows.h"
#include "Startup.h"
#include "SubmissionWindows.h"
#include "SummaryWindows.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Made first, because Qt needs the application object before any widget exists.
    QApplication app(argc, argv);
    payer::registerPayerWindows();
    employees::registerEmployeeWindows();
    salaries::registerSalaryWindows();
    summary::registerSummaryWindows();
    submission::registerSubmissionWindows();
    maintenance::registerMaintenanceWindows();
    return core::runVelmar(app);
}
