#include "platform/printer.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/print_device.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLibrary>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace corvanta {
namespace {
std::function<std::unique_ptr<Printer>(const QString&)>& factory()
{
    static std::function<std::unique_ptr<Printer>(const QString&)> f;
    return f;
}

// Metrics at a fine resolution stand in for a device the fake does not have.
constexpr double kFakeDotsPerInch = 1200;
}  // namespace

Printer::~Printer() = default;

PrinterError Printer::setOrientation(int orientation)
{
    if (const PrinterError err = deviceSetOrientation(orientation))
        return err;
    orientation_ = orientation;
    return {};
}

PrinterError Printer::deviceSetOrientation(int) { return {}; }

void Printer::setFont(const QString& name, double points)
{
    font_ = QFont(mappedFamily(name));
    font_.setPointSizeF(points);
    font_.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    font_.setKerning(false);
}

double Printer::textHeight() const { return deviceLineHeight(font_); }

double Printer::deviceLineHeight(const QFont& font) const
{
    QFont f = font;
    f.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * kFakeDotsPerInch / 72.0)));
    return QFontMetricsF(f).lineSpacing() / kFakeDotsPerInch;
}

PrinterError Printer::print(const QString& text)
{
    if (const PrinterError err = deviceDraw(currentX, currentY, text, pagePending_))
        return err;
    pagePending_ = false;
    started_ = true;
    currentX = 0;
    currentY += textHeight();
    return {};
}

PrinterError Printer::newPage()
{
    // A page break before anything was printed, or twice in a row, makes no sheet.
    if (started_ && !pagePending_) {
        pagePending_ = true;
        ++page_;
    }
    currentX = 0;
    currentY = 0;
    return {};
}

PrinterError Printer::endDoc()
{
    if (const PrinterError err = deviceEnd())
        return err;
    page_ = 1;
    pagePending_ = false;
    started_ = false;
    return {};
}

void Printer::abortDoc()
{
    deviceAbort();
    page_ = 1;
    pagePending_ = false;
    started_ = false;
}

// ---- FakePrinter ----

void FakePrinter::failAt(Fault op, int call, int code, int times) { faults_.push_back({op, call, code, times}); }

int FakePrinter::orientation() const { return forcedOrientation_ ? forcedOrientation_ : Printer::orientation(); }

PrinterError FakePrinter::check(Fault op)
{
    const int n = ++calls_[static_cast<int>(op)];
    for (Planned& f : faults_)
        if (f.op == op && n >= f.call && f.times > 0) {
            --f.times;
            return {f.code, QStringLiteral("injected printer error %1").arg(f.code)};
        }
    return {};
}

PrinterError FakePrinter::deviceDraw(double x, double y, const QString& text, bool startPage)
{
    if (const PrinterError err = check(Fault::Print))
        return err;
    if (pages.empty() || startPage)
        pages.emplace_back();
    pages.back().push_back({x, y, text});
    return {};
}

PrinterError FakePrinter::deviceEnd()
{
    if (const PrinterError err = check(Fault::EndDoc))
        return err;
    ended = true;
    return {};
}

void FakePrinter::deviceAbort() { aborted = true; }

PrinterError FakePrinter::deviceSetOrientation(int) { return check(Fault::Orientation); }

// ---- The print module ----

namespace {
// The module once it has loaded; it then stays loaded for the rest of the run.
const PrintModule* loadedModule = nullptr;
// Where the test programs find the module; empty: the program's folder.
QString& folderForTest()
{
    static QString folder;
    return folder;
}
}  // namespace

void setPrintModuleFolderForTest(const QString& folder)
{
    if (folder != folderForTest())
        loadedModule = nullptr;
    folderForTest() = folder;
}

const PrintModule* printModule(QString* problem)
{
    if (loadedModule)
        return loadedModule;
    // Code is loaded from the program's own folder only, never from a place
    // the program was not installed to. A module that is missing or does not
    // load is looked for again at the next print, so putting it back needs no
    // restart.
    const QString folder = folderForTest().isEmpty() ? QCoreApplication::applicationDirPath() : folderForTest();
    const QString place = QDir(folder).absoluteFilePath(QStringLiteral(CV_PRINT_MODULE_NAME));
    // The sentence ends before the folder, which stands on a line of its own:
    // a message box that wraps long lines then never breaks the path at a '/'.
    // The words are chosen so that the box's wrap leaves no word alone above
    // the path. The loader's own text names the file's whole path, and says
    // little a user can act on.
    QString why;
    if (!QFileInfo::exists(place)) {
        why = QStringLiteral("the print module %1 is not in the program's folder.")
                  .arg(QStringLiteral(CV_PRINT_MODULE_NAME));
    } else {
        QLibrary library(place);
        if (const auto entry = reinterpret_cast<const PrintModule* (*)()>(library.resolve(kPrintModuleEntry))) {
            loadedModule = entry();
        } else {
            // A module that is there but does not load most often lacks a
            // library of the system that it needs.
            why = QStringLiteral("the print module %1 in the program's folder could not be loaded (a library it "
                                 "needs may be missing, or the module is damaged or was built for another system).")
                      .arg(QStringLiteral(CV_PRINT_MODULE_NAME));
            library.unload();  // only a module that works is kept
        }
    }
    if (!loadedModule && problem)
        *problem = why + QStringLiteral("\r\n") + folder;
    return loadedModule;
}

const PrintModule* printModuleOrTell(const QString& title)
{
    QString problem;
    const PrintModule* module = printModule(&problem);
    if (!module)
        Dialogs::instance().message(QStringLiteral("Printing is not available: ") + problem, MsgButtons::Ok,
                                    MsgIcon::Exclamation, title);
    return module;
}

std::unique_ptr<PrintDevice> makePdfDevice(const QString& path, QString* problem)
{
    const PrintModule* module = printModule(problem);
    return std::unique_ptr<PrintDevice>(module ? module->pdfFile(path) : nullptr);
}

// ---- QtPrinter ----

QtPrinter::QtPrinter(std::unique_ptr<PrintDevice> printer) : printer_(std::move(printer))
{
    orientation_ = printer_->paintDevice().pageLayout().orientation() == QPageLayout::Landscape ? kLandscape
                                                                                               : kPortrait;
}

QtPrinter::~QtPrinter()
{
    if (painter_ && painter_->isActive())
        painter_->end();
}

PrinterError QtPrinter::failure(const QString& what) const
{
    QString text = what;
    if (!printer_->printerName().isEmpty())
        text += QStringLiteral(" (printer \"%1\")").arg(printer_->printerName());
    else if (!printer_->outputFileName().isEmpty())
        text += QStringLiteral(" (file \"%1\")").arg(printer_->outputFileName());
    return {kPrinterFailed, text};
}

PrinterError QtPrinter::deviceSetOrientation(int orientation)
{
    if (painter_ && painter_->isActive())
        return {};  // the document's pages keep the orientation they began with
    printer_->paintDevice().setPageOrientation(orientation == kLandscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
    return {};
}

double QtPrinter::deviceLineHeight(const QFont& font) const
{
    return QFontMetricsF(font, &printer_->paintDevice()).lineSpacing() / printer_->resolution();
}

PrinterError QtPrinter::deviceDraw(double x, double y, const QString& text, bool startPage)
{
    QPagedPaintDevice& device = printer_->paintDevice();
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&device)) {
            painter_.reset();
            return failure(QStringLiteral("The printer could not start the document"));
        }
    } else if (startPage && !device.newPage()) {
        return failure(QStringLiteral("The printer could not start a new page"));
    }
    if (printer_->failed())
        return failure(QStringLiteral("The printer reported an error"));
    const double dpi = printer_->resolution();
    painter_->setFont(font_);
    painter_->setPen(Qt::black);
    const QFontMetricsF metrics(font_, &device);
    painter_->drawText(QPointF(x * dpi, y * dpi + metrics.ascent()), text);
    return {};
}

PrinterError QtPrinter::deviceEnd()
{
    if (!painter_)
        return {};  // nothing was printed: no document to send
    const bool ok = painter_->end();
    painter_.reset();
    if (!ok || printer_->failed())
        return failure(QStringLiteral("The printer could not finish the document"));
    return {};
}

void QtPrinter::deviceAbort()
{
    printer_->abort();
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
}

std::unique_ptr<Printer> makePdfPrinter(const QString& path)
{
    std::unique_ptr<PrintDevice> device = makePdfDevice(path);
    if (!device)
        return nullptr;
    return std::make_unique<QtPrinter>(std::move(device));
}

std::unique_ptr<Printer> choosePrinter(const QString& documentName)
{
    if (factory())
        return factory()(documentName);
    const PrintModule* module = printModuleOrTell(documentName);
    if (!module)
        return nullptr;
    std::unique_ptr<PrintDevice> device(module->chosenPrinter(documentName));
    if (!device)
        return nullptr;
    return std::make_unique<QtPrinter>(std::move(device));
}

void setPrinterFactory(std::function<std::unique_ptr<Printer>(const QString&)> f) { factory() = std::move(f); }

}  // namespace corvanta
