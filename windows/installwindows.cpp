#include "installwindows.h"

#include "analysiswindow.h"
#include "anima.h"
#include "frmboja.h"
#include "frmhelp.h"
#include "geomancija.h"
#include "journalwindow.h"
#include "kontakt.h"
#include "preglednik.h"
#include "programjournal.h"
#include "zmaj.h"

#include <QMessageBox>
#include <QTimer>

namespace orvinel
{

void installWindows()
{
    installIntro();
    registerDocumentWindow();
    registerZmaj();
    registerFrmboja();
    registerPreglednik(); // with the all-figures window it opens
    registerFrmHelp();
    registerKontakt();
    registerAnalysisWindow();
    registerJournalWindow();
    programjournal::install(); // readings are recorded from now on
    programjournal::setTell([](const QString& message) {
        // A window of its own that waits for nobody, shown once the window that wanted the
        // journal is on the screen (a main window minimising would take a child box with it).
        auto* box = new QMessageBox(QMessageBox::Warning, programjournal::caption(), message,
                                    QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        QTimer::singleShot(0, box, [box] {
            box->show();
            box->raise();
            box->activateWindow();
        });
    });
}

} // namespace orvinel
