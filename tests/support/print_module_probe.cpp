// Finds the print module the way the program does, from its own folder and
// nowhere else. For each line of its input, a PDF file's path, it prints one
// line into that file and answers "printed", or "not available: " and why
// (its line breaks written as "\r\n", so that the answer stays one line).
#include "platform/print_device.h"
#include "platform/printer.h"

#include <QApplication>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::string path;
    while (std::getline(std::cin, path)) {
        QString problem;
        std::unique_ptr<corvanta::PrintDevice> device = corvanta::makePdfDevice(QString::fromStdString(path), &problem);
        if (!device) {
            problem.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
            std::cout << "not available: " << problem.toStdString() << std::endl;
            continue;
        }
        corvanta::QtPrinter printer(std::move(device));
        printer.setFont(QStringLiteral("Courier New"), 12);
        const bool printed = !printer.print(QStringLiteral("Printed through the print module")) && !printer.endDoc();
        std::cout << (printed ? "printed" : "failed") << std::endl;
    }
    return 0;
}
