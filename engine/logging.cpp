#include "logging.h"

namespace orvinel
{

Q_LOGGING_CATEGORY(lcOrvinel, "orvinel")

} // namespace orvinel
