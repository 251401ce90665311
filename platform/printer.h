#pragma once
#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

// The printer as the reports use it: a page device in inches with a font, a
// print position, one-line printing, new pages, the page number and the
// orientation. Output goes to a real printer chosen in the print dialog, to a
// PDF file (tests read it back), or to a fake that records the lines and can
// fail on cue.
namespace corvanta {

// Error numbers a printer operation can report.
constexpr int kPrinterOff = 25;         // printer fault: switched off
constexpr int kPrinterOutOfPaper = 27;  // out of paper
// The platform failed to print and cannot say why (no printer, job refused).
constexpr int kPrinterFailed = -1;

struct PrinterError {
    int code = 0;  // 0: no error
    QString text;  // the platform's description, when it gives one
    explicit operator bool() const { return code != 0; }
};

constexpr int kPortrait = 1;
constexpr int kLandscape = 2;

class Printer {
public:
    virtual ~Printer();

    // 1 portrait, 2 landscape.
    virtual int orientation() const { return orientation_; }
    virtual PrinterError setOrientation(int orientation);
    // Paper size in inches for the current orientation (letter paper).
    double pageWidth() const { return orientation_ == kLandscape ? 11.0 : 8.5; }
    double pageHeight() const { return orientation_ == kLandscape ? 8.5 : 11.0; }

    // The family is one of the names the lessons use (Courier New …).
    void setFont(const QString& name, double points);
    // Height of one printed line of the current font, in inches.
    double textHeight() const;

    // Print position in inches from the top left of the paper.
    double currentX = 0;
    double currentY = 0;

    // Prints one line at the print position; the position moves to the left
    // edge of the next line. A failed line moves nothing.
    PrinterError print(const QString& text);
    // Ends the page; the next output starts a new one (no blank sheet is
    // produced when nothing follows). The position goes to the top left.
    PrinterError newPage();
    // Finishes the document and sends it.
    PrinterError endDoc();
    // Abandons the document: what was produced so far is not sent.
    void abortDoc();
    // Number of the page output goes to, from 1.
    int page() const { return page_; }

protected:
    enum class Op { Print, NewPage, EndDoc, Orientation };
    // Device primitives. `startPage` is true when the line is the first of a
    // page after the first page.
    virtual PrinterError deviceDraw(double x, double y, const QString& text, bool startPage) = 0;
    virtual PrinterError deviceEnd() = 0;
    virtual void deviceAbort() = 0;
    virtual PrinterError deviceSetOrientation(int orientation);
    // Line height in inches of `font`.
    virtual double deviceLineHeight(const QFont& font) const;

    QFont font_;
    int orientation_ = kPortrait;

private:
    int page_ = 1;
    bool pagePending_ = false;  // newPage was called and nothing printed since
    bool started_ = false;      // something was drawn in this document
};

// What a fake printer recorded: one list of lines per page.
struct PrintedText {
    double x = 0, y = 0;  // inches
    QString text;
};

// A printer that keeps what it is given and fails when told to: the n-th
// call (from 1) of an operation and `times` calls after it fail with `code`.
class FakePrinter : public Printer {
public:
    enum class Fault { Print, NewPage, EndDoc, Orientation };
    void failAt(Fault op, int call, int code, int times = 1);
    // A device whose orientation reads as `value` (neither portrait nor landscape).
    void reportOrientation(int value) { forcedOrientation_ = value; }

    int orientation() const override;
    std::vector<std::vector<PrintedText>> pages;
    bool ended = false;
    bool aborted = false;

protected:
    PrinterError deviceDraw(double x, double y, const QString& text, bool startPage) override;
    PrinterError deviceEnd() override;
    void deviceAbort() override;
    PrinterError deviceSetOrientation(int orientation) override;

private:
    PrinterError check(Fault op);
    struct Planned {
        Fault op;
        int call, code, times;
    };
    std::vector<Planned> faults_;
    int calls_[4] = {0, 0, 0, 0};
    int forcedOrientation_ = 0;
};

class PrintDevice;

// Prints on a device of the print module (a real printer, or a PDF file),
// letter paper, the whole sheet addressable.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(std::unique_ptr<PrintDevice> printer);
    ~QtPrinter() override;

protected:
    PrinterError deviceDraw(double x, double y, const QString& text, bool startPage) override;
    PrinterError deviceEnd() override;
    void deviceAbort() override;
    PrinterError deviceSetOrientation(int orientation) override;
    double deviceLineHeight(const QFont& font) const override;

private:
    PrinterError failure(const QString& what) const;
    std::unique_ptr<PrintDevice> printer_;
    std::unique_ptr<QPainter> painter_;
};

// A printer that writes a PDF file; null when the print module cannot be
// loaded.
std::unique_ptr<Printer> makePdfPrinter(const QString& path);

// The printer for a report: the user chooses it in the print dialog.
// Returns null when the user cancels, and when the print module cannot be
// loaded (after telling the user why). Tests install a factory instead.
std::unique_ptr<Printer> choosePrinter(const QString& documentName);
void setPrinterFactory(std::function<std::unique_ptr<Printer>(const QString& documentName)> factory);

}  // namespace corvanta
