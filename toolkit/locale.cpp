// The user's decimal separator. See locale.h.
#include "toolkit/locale.h"

#include <windows.h>

namespace velmora {

char UserDecimalSeparator() {
  char separator[8] = {};
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) == 2) {
    return separator[0];
  }
  return '.';
}

}  // namespace velmora
