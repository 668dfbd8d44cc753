// The table of controls as the test probe reads it: a script's "Form2 Label1" must reach the
// dialog's label, not the panel's, and a name the table lacks must be told apart from a control.
#include "toolkit/control_ids.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ControlIds, NamesArePerForm) {
  const struct { FormId form; const char* name; int id; } cases[] = {
      {FormId::kForm1, "Label1", 101},
      {FormId::kForm2, "Label1", 251},
      {FormId::kForm2, "Command1", 1},
      // Another form's control, a name in another case, a prefix, nothing: no control.
      {FormId::kForm1, "Command1", 0},
      {FormId::kFf, "Label1", 0},
      {FormId::kForm1, "LABLETH", 0},
      {FormId::kForm1, "lablet", 0},
      {FormId::kForm2, "", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FindControlId(c.form, c.name), c.id) << c.name;
}

TEST(ControlIds, IdsNameTheirControlWithinTheirForm) {
  EXPECT_EQ(FindControlName(FormId::kForm2, kIdForm2Label1), "Label1");
  EXPECT_EQ(FindControlName(FormId::kForm2, kIdFrame3), "Frame3");
  EXPECT_EQ(FindControlName(FormId::kForm1, kIdFrame3), "");
  EXPECT_EQ(FindControlName(FormId::kForm1, 0), "");
}

TEST(ControlIds, FormsByTheProgramsNamesNotTheirClasses) {
  ASSERT_NE(FindForm("Form1"), nullptr);
  EXPECT_EQ(FindForm("Form1")->form, FormId::kForm1);
  EXPECT_EQ(FindForm("Form1")->windowClass, kForm1Class);
  ASSERT_NE(FindForm("ff"), nullptr);
  EXPECT_EQ(FindForm("ff")->windowClass, kFfClass);
  EXPECT_EQ(FindForm("Form2")->windowClass, kForm2Class);
  EXPECT_EQ(FindForm("Velmora.Form2"), nullptr);
  EXPECT_EQ(FindForm("form1"), nullptr);
  EXPECT_EQ(FindForm(""), nullptr);
}

}  // namespace
}  // namespace velmora
