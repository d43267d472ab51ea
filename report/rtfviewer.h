#pragma once

#include <QFont>
#include <QMainWindow>

class QAction;
class QLabel;
class QPrinter;
class QTextEdit;

namespace orvinel
{

// The document window: one rich-text document that the reports write into and the user
// saves, opens and prints.
class rtfViewer : public QMainWindow
{
    Q_OBJECT
public:
    struct Setup {
        QString languageCode;
        QFont sharedFont;      // its face becomes the document font's
        QString programFolder; // where the file dialogs start
    };
    explicit rtfViewer(Setup setup, QWidget* parent = nullptr);
    ~rtfViewer() override;

    // The document operations the reports use.
    void setInsertionSize(double points);
    void setInsertionFace(const QString& face);
    QString selectedText() const;
    void insertText(const QString& text); // after the selected text, which stays
    QString text() const;
    void setText(const QString& text);
    void setDocumentCharset(int charset);
    void setDocumentFace(const QString& face);

    // Open, Save and Print without their dialogs; false when the command did not complete.
    bool loadFile(const QString& path);
    // Asks the overwrite question for an existing file; a failed write shows why.
    bool saveToFile(const QString& path);
    bool print(QPrinter* printer);
    // The document as a PDF laid out as it prints; a failure says why and keeps an old file.
    bool exportToPdf(const QString& path);

    QTextEdit* box() const { return box1_; }

    struct Texts; // the window's words in one language

public Q_SLOTS:
    void open();          // mnuOtvor
    void save();          // mnuSpeich
    void printDocument(); // mnuPrint
    void exportPdf();     // mnuPdf: asks for the file

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const Texts* texts_;
    Setup setup_;
    int charset_ = 0;
    QLabel* label1_ = nullptr;
    QTextEdit* box1_ = nullptr;
    QAction* mnuOtvor_ = nullptr;
    QAction* mnuSpeich_ = nullptr;
    QAction* mnuPrint_ = nullptr;
    QAction* mnuClose_ = nullptr;
    QAction* mnuPdf_ = nullptr;
};

} // namespace orvinel
