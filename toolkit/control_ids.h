// The forms' window classes and the controls' ids, in one table keyed by the names the program
// gives them. The program creates its windows with the constants below, which are looked up in
// the table while compiling; the test probe (tools/probe) reads the same table, so a test script
// names a control as the program does ("Form1 lableth") and cannot drift from its id.
//
// A new control: one line in kControls, then a constant for the program's code if it needs one.
#pragma once

#include <string_view>

namespace velmora {

// Window classes of the three forms.
inline constexpr wchar_t kForm1Class[] = L"Velmora.Form1";
inline constexpr wchar_t kForm2Class[] = L"Velmora.Form2";
inline constexpr wchar_t kFfClass[] = L"Velmora.ff";

enum class FormId { kForm1, kForm2, kFf };

struct FormEntry {
  FormId form;
  std::string_view name;  // the form's name in the program
  const wchar_t* windowClass;
};

inline constexpr FormEntry kForms[] = {
    {FormId::kForm1, "Form1", kForm1Class},
    {FormId::kForm2, "Form2", kForm2Class},
    {FormId::kFf, "ff", kFfClass},
};

struct ControlEntry {
  FormId form;
  std::string_view name;  // the control's name in the program; names are per form
  int id;                 // unique within the form, never 0
};

inline constexpr ControlEntry kControls[] = {
    // Form1, the panel.
    {FormId::kForm1, "Label1", 101},   // title "Velmora v1.4"
    {FormId::kForm1, "er", 102},       // coordinates
    {FormId::kForm1, "lableth", 103},  // total in pixels
    {FormId::kForm1, "labelkm", 104},  // total in kilometres

    // Form2, the settings dialog. Ok and Storno are IDOK and IDCANCEL: Enter and Esc send them.
    {FormId::kForm2, "Command1", 1},    // "Ok"
    {FormId::kForm2, "Command2", 2},    // "Storno"
    {FormId::kForm2, "Command3", 203},  // page "Nastavení"
    {FormId::kForm2, "Command4", 204},  // page "Informace"
    {FormId::kForm2, "Command5", 205},  // page "Hodnoty"
    {FormId::kForm2, "Command6", 206},  // "Vynuloavat"
    {FormId::kForm2, "Command7", 207},  // "<>"
    {FormId::kForm2, "Frame1", 211},
    {FormId::kForm2, "Frame2", 212},
    {FormId::kForm2, "Frame3", 213},
    {FormId::kForm2, "Check1", 221},
    {FormId::kForm2, "Check2", 222},
    {FormId::kForm2, "StartWithWindows", 223},  // no settings key: see settings/startup_entry.h
    {FormId::kForm2, "Text1", 231},
    {FormId::kForm2, "Text2", 232},
    {FormId::kForm2, "Text3", 233},
    {FormId::kForm2, "Text4", 234},
    {FormId::kForm2, "Text5", 235},
    {FormId::kForm2, "Text6", 236},
    {FormId::kForm2, "Shape1", 241},
    {FormId::kForm2, "Shape2", 242},
    {FormId::kForm2, "Line1", 243},
    {FormId::kForm2, "Line2", 244},
    {FormId::kForm2, "Label1", 251},  // "Barva pozadí"
    {FormId::kForm2, "Label2", 252},
    {FormId::kForm2, "Label3", 253},
    {FormId::kForm2, "Label4", 254},
    {FormId::kForm2, "Label5", 255},
    {FormId::kForm2, "Label6", 256},
    {FormId::kForm2, "Label7", 257},
    {FormId::kForm2, "Label8", 258},
    {FormId::kForm2, "hodnotapx", 261},
    {FormId::kForm2, "hodnotakm", 262},

    // ff has no controls: its tray menu's items are the table in tray/tray_menu.h.
};

// The form of that name, or nullptr. Names are matched exactly.
constexpr const FormEntry* FindForm(std::string_view name) {
  for (const FormEntry& entry : kForms) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// The id of the form's control of that name, or 0 when the form has none.
constexpr int FindControlId(FormId form, std::string_view name) {
  for (const ControlEntry& entry : kControls) {
    if (entry.form == form && entry.name == name) return entry.id;
  }
  return 0;
}

// The name of the form's control with that id, or an empty name when the form has none.
constexpr std::string_view FindControlName(FormId form, int id) {
  for (const ControlEntry& entry : kControls) {
    if (entry.form == form && entry.id == id) return entry.name;
  }
  return {};
}

// Two controls of one form with one id would answer for each other; with one name, the probe
// would find only the first.
constexpr bool EachControlHasItsOwnIdAndName() {
  for (const ControlEntry& entry : kControls) {
    if (entry.id == 0 || FindControlId(entry.form, entry.name) != entry.id ||
        FindControlName(entry.form, entry.id) != entry.name) {
      return false;
    }
  }
  return true;
}
static_assert(EachControlHasItsOwnIdAndName(), "two controls of one form share an id or a name");

namespace control_ids_detail {
// Declared, never defined: a constant below that names a control the table lacks reaches this
// call while compiling, and the build stops there.
int NoSuchControlInTheTable();
}  // namespace control_ids_detail

// The id of the form's control of that name, for the constants below (compile time only).
constexpr int ControlId(FormId form, std::string_view name) {
  const int id = FindControlId(form, name);
  return id != 0 ? id : control_ids_detail::NoSuchControlInTheTable();
}

// The ids the program's code uses, by the controls' names.
inline constexpr int kIdLabel1 = ControlId(FormId::kForm1, "Label1");
inline constexpr int kIdEr = ControlId(FormId::kForm1, "er");
inline constexpr int kIdLableth = ControlId(FormId::kForm1, "lableth");
inline constexpr int kIdLabelkm = ControlId(FormId::kForm1, "labelkm");

inline constexpr int kIdCommand1 = ControlId(FormId::kForm2, "Command1");
inline constexpr int kIdCommand2 = ControlId(FormId::kForm2, "Command2");
inline constexpr int kIdCommand3 = ControlId(FormId::kForm2, "Command3");
inline constexpr int kIdCommand4 = ControlId(FormId::kForm2, "Command4");
inline constexpr int kIdCommand5 = ControlId(FormId::kForm2, "Command5");
inline constexpr int kIdCommand6 = ControlId(FormId::kForm2, "Command6");
inline constexpr int kIdCommand7 = ControlId(FormId::kForm2, "Command7");
inline constexpr int kIdFrame1 = ControlId(FormId::kForm2, "Frame1");
inline constexpr int kIdFrame2 = ControlId(FormId::kForm2, "Frame2");
inline constexpr int kIdFrame3 = ControlId(FormId::kForm2, "Frame3");
inline constexpr int kIdCheck1 = ControlId(FormId::kForm2, "Check1");
inline constexpr int kIdCheck2 = ControlId(FormId::kForm2, "Check2");
inline constexpr int kIdStartWithWindows = ControlId(FormId::kForm2, "StartWithWindows");
inline constexpr int kIdText1 = ControlId(FormId::kForm2, "Text1");
inline constexpr int kIdText2 = ControlId(FormId::kForm2, "Text2");
inline constexpr int kIdText3 = ControlId(FormId::kForm2, "Text3");
inline constexpr int kIdText4 = ControlId(FormId::kForm2, "Text4");
inline constexpr int kIdText5 = ControlId(FormId::kForm2, "Text5");
inline constexpr int kIdText6 = ControlId(FormId::kForm2, "Text6");
inline constexpr int kIdShape1 = ControlId(FormId::kForm2, "Shape1");
inline constexpr int kIdShape2 = ControlId(FormId::kForm2, "Shape2");
inline constexpr int kIdLine1 = ControlId(FormId::kForm2, "Line1");
inline constexpr int kIdLine2 = ControlId(FormId::kForm2, "Line2");
inline constexpr int kIdForm2Label1 = ControlId(FormId::kForm2, "Label1");
inline constexpr int kIdForm2Label2 = ControlId(FormId::kForm2, "Label2");
inline constexpr int kIdForm2Label3 = ControlId(FormId::kForm2, "Label3");
inline constexpr int kIdForm2Label4 = ControlId(FormId::kForm2, "Label4");
inline constexpr int kIdForm2Label5 = ControlId(FormId::kForm2, "Label5");
inline constexpr int kIdForm2Label6 = ControlId(FormId::kForm2, "Label6");
inline constexpr int kIdForm2Label7 = ControlId(FormId::kForm2, "Label7");
inline constexpr int kIdForm2Label8 = ControlId(FormId::kForm2, "Label8");
inline constexpr int kIdHodnotapx = ControlId(FormId::kForm2, "hodnotapx");
inline constexpr int kIdHodnotakm = ControlId(FormId::kForm2, "hodnotakm");

}  // namespace velmora
