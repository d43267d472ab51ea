/*
 * Keeps two program-wide slots behind function-local statics: the opener the analysis window
 * registers, and the chart and house it last reported as shown. open calls the opener only when
 * one is set. shownFor answers only for exactly equal codes. reportText analyses the codes afresh
 * rather than reusing the window's result.
 */
#include "analysisentry.h"

#include "analysistext.h"
#include "languagelayer.h"

#include <optional>

namespace orvinel::analysisentry
{

namespace
{

Opener& opener()
{
    static Opener instance;
    return instance;
}

struct Shown {
    analysis::HouseCodes codes{};
    int quesited = 0;
};

std::optional<Shown>& shown()
{
    static std::optional<Shown> instance;
    return instance;
}

} // namespace

QString menuCaption(const QString& languageCode)
{
    return translateIn(languageFromCode(languageCode), "orvinel::analysisentry",
                       QT_TRANSLATE_NOOP("orvinel::analysisentry", "Analiza"));
}

void registerOpener(Opener o)
{
    opener() = std::move(o);
}

QWidget* open(QWidget* from, const analysis::HouseCodes& codes)
{
    return opener() ? opener()(from, codes) : nullptr;
}

void noteShown(const analysis::HouseCodes& codes, int quesited)
{
    shown() = Shown{codes, quesited};
}

int shownFor(const analysis::HouseCodes& codes)
{
    // For example, after noteShown(c, 7), shownFor(c) gives 7 and shownFor of any other codes
    // gives -1; after forget, every call gives -1 until the next noteShown.
    return shown() && shown()->codes == codes ? shown()->quesited : -1;
}

void forget()
{
    shown().reset();
}

QString reportText(const analysis::HouseCodes& codes, int quesited, const QString& languageCode)
{
    const auto result = analysis::analyse(codes, quesited);
    return analysistext::plainText(analysistext::compose(codes, result, languageCode),
                                   languageCode);
}

} // namespace orvinel::analysisentry
