#pragma once
#include <QString>
#include <memory>

class QPagedPaintDevice;

// Qt's print support is a large library that start-up does not need: it lives
// in a module of its own (corvanta_printing), loaded when the first document
// is printed. The program sees a printer of that module only through this
// interface.
namespace corvanta {

// A printer of the print module: letter paper, the whole sheet addressable
// (no margins), at the printer's high resolution.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    // What the pages are painted on.
    virtual QPagedPaintDevice& paintDevice() = 0;
    // Dots per inch.
    virtual int resolution() const = 0;
    // The printer reports an error.
    virtual bool failed() const = 0;
    // Drops the job: what was produced so far is not sent.
    virtual void abort() = 0;
    // The printer's name; empty for a file.
    virtual QString printerName() const = 0;
    // The file the output goes to; empty for a printer.
    virtual QString outputFileName() const = 0;
};

// The module's entry points. Each returns a new device the caller owns.
struct PrintModule {
    PrintDevice* (*pdfFile)(const QString& path);
    // The print dialog, titled `documentName`; null when the user cancels.
    PrintDevice* (*chosenPrinter)(const QString& documentName);
    // The system's default printer; null when no printer is set up.
    PrintDevice* (*defaultPrinter)();
};

// The name of the function the module exports; it returns its PrintModule.
constexpr char kPrintModuleEntry[] = "corvantaPrintModule";

// The module, loaded from the program's folder on first use and kept from
// then on. Null, with `problem` saying why, when it cannot be loaded (the
// folder looked in ends it, after "\r\n"); the next call looks for it again.
const PrintModule* printModule(QString* problem = nullptr);
// The test programs' module is where the build put it, not beside them: the
// module is looked for in `folder` from now on (empty: the program's folder),
// and one loaded from another folder is no longer used.
void setPrintModuleFolderForTest(const QString& folder);
// The module; when it cannot be loaded, a message box titled `title` tells
// the user why, and null is returned.
const PrintModule* printModuleOrTell(const QString& title);

// A device that writes a PDF file; null (with `problem` set) when the print
// module cannot be loaded.
std::unique_ptr<PrintDevice> makePdfDevice(const QString& path, QString* problem = nullptr);

}  // namespace corvanta
