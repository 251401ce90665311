// The print module: every use of Qt's print support, built as a library of
// its own that the program loads when it first prints (platform/print_device.h).
#include "platform/print_device.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace corvanta {
namespace {

class QtPrintDevice : public PrintDevice {
public:
    explicit QtPrintDevice(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer))
    {
        // By now a print dialog, if there was one, has been accepted, so Letter replaces the paper
        // size chosen there; orientation is not set here.
        printer_->setPageSize(QPageSize(QPageSize::Letter));
        printer_->setFullPage(true);
        printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    }
    QPagedPaintDevice& paintDevice() override { return *printer_; }
    int resolution() const override { return printer_->resolution(); }
    bool failed() const override { return printer_->printerState() == QPrinter::Error; }
    void abort() override { printer_->abort(); }
    QString printerName() const override { return printer_->printerName(); }
    QString outputFileName() const override { return printer_->outputFileName(); }

private:
    std::unique_ptr<QPrinter> printer_;
};

PrintDevice* pdfFile(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return new QtPrintDevice(std::move(printer));
}

PrintDevice* chosenPrinter(const QString& documentName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    // The dialog edits this printer in place. Moving the unique_ptr later keeps the object at the
    // same address, so the dialog's raw pointer stays valid until the dialog is destroyed on
    // return.
    QPrintDialog dialog(printer.get());
    dialog.setWindowTitle(documentName);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return new QtPrintDevice(std::move(printer));
}

PrintDevice* defaultPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // An empty name means there is no default printer to use; the QPrinter is freed on return.
    if (printer->printerName().isEmpty())
        return nullptr;
    return new QtPrintDevice(std::move(printer));
}

// Initialised by position, in PrintModule's field order. pdfFile and chosenPrinter have the same
// signature, so swapping them would still compile.
const PrintModule kModule{pdfFile, chosenPrinter, defaultPrinter};

}  // namespace
}  // namespace corvanta

// extern "C" keeps the name unmangled and the visibility attribute exports it, so a lookup of
// kPrintModuleEntry finds it; the two names must stay equal.
extern "C" __attribute__((visibility("default"))) const corvanta::PrintModule* corvantaPrintModule()
{
    return &corvanta::kModule;
}
