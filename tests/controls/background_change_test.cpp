// A change of the background tells the controls that show it. A control's handler may destroy
// the form, the background component, a transparent panel or a sibling while the others are
// still to be told: each is told only while it and its container exist, nothing destroyed is
// touched (the sanitizer build checks), and one change costs time in proportion to the form.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <QImage>

#include "controls/form_background.h"
#include "controls/label.h"
#include "controls/lux_widgets.h"
#include "controls/panels.h"
#include "render_helpers.h"

using namespace controls;

namespace {

QImage Picture() {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(qRgb(10, 20, 30));
  return image;
}

// A form with a background component and three transparent labels on it, all on the heap so
// that a handler can destroy any of them.
struct LabelForm {
  std::unique_ptr<FormComponents> form = std::make_unique<FormComponents>();
  std::unique_ptr<TLuxFormBackground> background;
  std::unique_ptr<TLuxLabel> labels[3];
  int told[3] = {0, 0, 0};

  explicit LabelForm(bool withBackground) {
    if (withBackground) {
      background = std::make_unique<TLuxFormBackground>(form.get());
      background->SetBitmap(Picture());
    }
    for (auto& label : labels) {
      label = std::make_unique<TLuxLabel>();
      label->SetOwnerForm(form.get());
      label->SetTransparent(true);
    }
  }
  // Label `who` counts its repaints and runs `then` at its first.
  void OnTold(int who, std::function<void()> then) {
    labels[who]->Subscribe([this, who, then] {
      if (++told[who] == 1 && then) then();
    });
  }
};

}  // namespace

// The component joins, leaves or goes, or moves to another form, and the handler of a label on
// the form destroys the form: the labels before it were told, none after it, and nothing
// destroyed is touched; the other form's controls are still told.
TEST(BackgroundChange, AHandlerThatDestroysTheFormEndsTheTelling) {
  enum class Change { Joins, Leaves, Goes, MovesAway };
  struct Case {
    const char* name;
    Change change;
    int destroyer;
  };
  const Case cases[] = {
      {"joins, first label destroys", Change::Joins, 0},
      {"joins, middle label destroys", Change::Joins, 1},
      {"leaves, first label destroys", Change::Leaves, 0},
      {"leaves, last label destroys", Change::Leaves, 2},
      {"goes, first label destroys", Change::Goes, 0},
      {"goes, middle label destroys", Change::Goes, 1},
      {"moves to another form, first label destroys", Change::MovesAway, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LabelForm f(c.change != Change::Joins);
    FormComponents other;
    TLuxLabel onOther;
    onOther.SetOwnerForm(&other);
    onOther.SetTransparent(true);
    int otherTold = 0;
    onOther.Subscribe([&] { ++otherTold; });
    for (int i = 0; i < 3; ++i)
      f.OnTold(i, i == c.destroyer ? std::function<void()>([&] { f.form.reset(); }) : nullptr);

    switch (c.change) {
      case Change::Joins:
        f.background = std::make_unique<TLuxFormBackground>();
        f.background->SetBitmap(Picture());
        f.background->SetOwnerForm(f.form.get());
        break;
      case Change::Leaves: f.background->SetOwnerForm(nullptr); break;
      case Change::Goes: f.background.reset(); break;
      case Change::MovesAway: f.background->SetOwnerForm(&other); break;
    }

    EXPECT_FALSE(f.form);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.told[i], i <= c.destroyer ? 1 : 0) << "label " << i;
    EXPECT_EQ(otherTold, c.change == Change::MovesAway ? 1 : 0);
    for (auto& label : f.labels) EXPECT_EQ(label->OwnerForm(), nullptr);
    if (f.background) {
      EXPECT_EQ(f.background->OwnerForm(), c.change == Change::MovesAway ? &other : nullptr);
    }
  }
}

// The component's own SetBitmap or SetActive, and a label's handler destroys the component:
// the telling ends there, and the labels then show no background.
TEST(BackgroundChange, AComponentDestroyedInItsOwnChangeIsNotTouchedAgain) {
  struct Case {
    const char* name;
    std::function<void(TLuxFormBackground&)> change;
  };
  const Case cases[] = {
      {"new picture", [](TLuxFormBackground& b) { b.SetBitmap(QImage()); }},
      {"switched off", [](TLuxFormBackground& b) { b.SetActive(false); }},
  };
  for (const Case& c : cases) {
    for (int destroyer = 0; destroyer < 3; ++destroyer) {
      SCOPED_TRACE(::testing::Message() << c.name << ", label " << destroyer);
      LabelForm f(true);
      for (int i = 0; i < 3; ++i)
        f.OnTold(i, i == destroyer ? std::function<void()>([&] { f.background.reset(); }) : nullptr);
      c.change(*f.background);
      EXPECT_FALSE(f.background);
      for (int i = 0; i < 3; ++i) {
        EXPECT_GE(f.told[i], 1) << "label " << i;  // by the change or by the component's going
        EXPECT_FALSE(ShowsParentBackground(*f.labels[i]));
      }
    }
  }
}

// A transparent panel on the form with transparent labels in it, destroyed by its own handler
// or by a child's while it tells its children: the rest of the form is still told, the panel's
// remaining children are not, and nothing destroyed is touched.
TEST(BackgroundChange, APanelDestroyedWhileItTellsItsChildrenEndsOnlyItsOwnTelling) {
  enum class Trigger { FormPicture, PanelMoved };
  struct Case {
    const char* name;
    Trigger trigger;
    int destroyer;  // -1: the panel's own handler; else the child that destroys the panel
  };
  const Case cases[] = {
      {"picture, the panel's own handler", Trigger::FormPicture, -1},
      {"picture, the first child", Trigger::FormPicture, 0},
      {"picture, the middle child", Trigger::FormPicture, 1},
      {"panel moved, the first child", Trigger::PanelMoved, 0},
      {"panel moved, the last child", Trigger::PanelMoved, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormComponents form;
    TLuxFormBackground background(&form);
    auto panel = std::make_unique<TLuxSimplePanel>();
    panel->SetOwnerForm(&form);
    panel->SetTransparent(true);
    TLuxLabel after;  // on the form, after the panel
    after.SetOwnerForm(&form);
    after.SetTransparent(true);
    int afterTold = 0;
    after.Subscribe([&] { ++afterTold; });
    std::unique_ptr<TLuxLabel> children[3];
    int told[3] = {0, 0, 0};
    bool armed = false;  // the destroyer acts on the change under test only
    auto destroyPanel = [&] {
      if (!armed) return;
      armed = false;
      panel.reset();
    };
    for (int i = 0; i < 3; ++i) {
      children[i] = std::make_unique<TLuxLabel>();
      children[i]->SetParent(panel.get());
      children[i]->SetTransparent(true);
      children[i]->Subscribe([&, i] {
        ++told[i];
        if (i == c.destroyer) destroyPanel();
      });
    }
    panel->Subscribe([&] {
      if (c.destroyer == -1) destroyPanel();
    });

    if (c.trigger == Trigger::PanelMoved) {
      background.SetBitmap(Picture());
      afterTold = 0;
      for (int& t : told) t = 0;
      armed = true;
      panel->SetBounds(3, 4, 50, 20);
    } else {
      armed = true;
      background.SetBitmap(Picture());
    }

    EXPECT_FALSE(panel);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(told[i], i <= c.destroyer ? 1 : 0) << "child " << i;
    EXPECT_EQ(afterTold, c.trigger == Trigger::FormPicture ? 1 : 0);
    for (auto& child : children) EXPECT_EQ(child->Parent(), nullptr);
  }
}

// A view whose control was destroyed (by a background change's handler, here) paints nothing
// and goes without touching the control.
TEST(BackgroundChange, AViewWhoseControlWentPaintsNothing) {
  controls::testing::ClassicThemeScope classic;
  FormComponents form;
  TLuxFormBackground background(&form);
  auto label = std::make_unique<TLuxLabel>();
  label->SetOwnerForm(&form);
  label->SetTransparent(true);
  label->SetCaption("Text");
  label->SetBounds(0, 0, 40, 16);
  auto view = std::make_unique<LuxLabelWidget>(*label);
  view->resize(40, 16);
  label->Subscribe([&] { label.reset(); });  // after the view's own listener
  background.SetBitmap(Picture());
  ASSERT_FALSE(label);
  EXPECT_EQ(view->Bound(), nullptr);
  QImage shown;
  EXPECT_NO_THROW(shown = view->grab().toImage());
  EXPECT_EQ(view->sizeHint(), QSize());
  view.reset();
}

// A label that counts how often the form's components are walked: every walk asks each
// component whether it is a control.
class CountingLabel : public TLuxLabel {
 public:
  explicit CountingLabel(int& walks) : walks_(walks) {}
  bool IsControl() const override {
    ++walks_;
    return true;
  }

 private:
  int& walks_;
};

// One change on a form of N transparent labels: the component joining the form, a new picture,
// and a panel of N children moved. Telling each once costs time in proportion to N (a few ms
// for 400); asking the container for its list again before each one cost N^3 (about a second
// for 400), and each label looking for the form's background among all its components cost
// N^2. The form is walked a few times per change whatever its size; the time bound leaves room
// for a slow, instrumented build.
TEST(BackgroundChange, OneChangeCostsTimeInProportionToTheForm) {
  using Clock = std::chrono::steady_clock;
  for (int n : {100, 200, 400}) {
    SCOPED_TRACE(n);
    FormComponents form;
    int walks = 0;
    CountingLabel first(walks);  // heads the form, so every walk passes it
    first.SetOwnerForm(&form);
    std::vector<std::unique_ptr<TLuxLabel>> labels;
    TLuxSimplePanel panel;
    panel.SetTransparent(true);
    std::vector<std::unique_ptr<TLuxLabel>> children;
    int told = 0;
    for (int i = 0; i < n; ++i) {
      labels.push_back(std::make_unique<TLuxLabel>());
      labels.back()->SetOwnerForm(&form);
      labels.back()->SetTransparent(true);
      labels.back()->Subscribe([&] { ++told; });
      children.push_back(std::make_unique<TLuxLabel>());
      children.back()->SetParent(&panel);
      children.back()->SetTransparent(true);
      children.back()->Subscribe([&] { ++told; });
    }
    panel.SetOwnerForm(&form);
    TLuxFormBackground background;
    background.SetBitmap(Picture());

    walks = 0;
    const auto start = Clock::now();
    background.SetOwnerForm(&form);
    background.SetBitmap(QImage());
    background.SetBitmap(Picture());
    panel.SetBounds(1, 1, 30, 30);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    EXPECT_GE(told, 5 * n);  // every label three times, every child twice at least
    EXPECT_LE(walks, 8) << n << " controls";  // four changes
    const double bound = 25.0 + 250.0 * (n / 400.0) * (n / 400.0);
    EXPECT_LT(ms, bound) << n << " controls";
  }
}
