// The forms layer's contract on the in-memory twin. The same table runs under
// Wine against the real layer (tests/e2e/test_forms_contract.py), so the twin
// that the handlers are tested on answers as the window system does.
#include "tests/contract/forms_contract.h"

#include <gtest/gtest.h>

#include "ui/memory/memory_forms.h"

namespace tavernix {
namespace {

class MemoryObserver : public contract::Observer {
 public:
  explicit MemoryObserver(const MemoryForms& forms) : forms_(forms) {}
  bool Exists(int screen) override { return forms_.Exists(screen); }
  bool Visible(int screen) override { return forms_.IsScreenVisible(screen); }
  bool Active(int screen) override { return forms_.ActiveScreen() == screen; }
  bool ControlVisible(int screen, const std::string& control) override {
    return forms_.IsControlVisible(screen, control);
  }
  std::string FocusedControl() override {
    return forms_.ActiveScreen() == 0 ? std::string() : forms_.FocusedControl(forms_.ActiveScreen());
  }

 private:
  const MemoryForms& forms_;
};

TEST(FormsContract, TheInMemoryLayerKeepsEveryCase) {
  MemoryForms forms;
  MemoryObserver observer(forms);
  std::vector<contract::Result> results = contract::Run(forms, observer);
  ASSERT_FALSE(results.empty());
  for (const contract::Result& result : results) EXPECT_TRUE(result.passed) << result.what << ": " << result.detail;
}

}  // namespace
}  // namespace tavernix
