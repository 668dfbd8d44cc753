// What the user's regional settings say about numbers.
#pragma once

namespace velmora {

// The user's decimal separator ("," on a Czech Windows); "." when the system cannot tell or
// uses a separator longer than one character.
char UserDecimalSeparator();

}  // namespace velmora
