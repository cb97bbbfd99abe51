// A form's background component: found among the form's components, shown through the
// controls that sit on the form and through their transparent children.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "controls/form_background.h"
#include "controls/label.h"
#include "controls/panels.h"
#include "render_helpers.h"

using namespace controls;
using controls::testing::At;
using controls::testing::Render;
using controls::testing::Rgb;

namespace {

// A picture whose every pixel tells where it is.
QImage Picture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, 200));
  return image;
}

class FormBackground : public ::testing::Test {
 protected:
  controls::testing::ClassicThemeScope classic_;
};

TEST_F(FormBackground, TheFirstNonControlWithTheInterfaceIsTheBackground) {
  FormComponents form;
  TLuxLabel label;
  label.SetOwnerForm(&form);  // a control: never the background component
  TLuxFormComponent plain;
  plain.SetOwnerForm(&form);
  TLuxFormBackground first(&form), second(&form);
  ILuxBackground* found = nullptr;
  ASSERT_TRUE(FindBackgroundComponent(&form, found));
  EXPECT_EQ(found, &first);
  first.SetOwnerForm(nullptr);  // leaves the form
  ASSERT_TRUE(FindBackgroundComponent(&form, found));
  EXPECT_EQ(found, &second);
  first.SetOwnerForm(&form);  // joins again, after the second
  ASSERT_TRUE(FindBackgroundComponent(&form, found));
  EXPECT_EQ(found, &second);
  EXPECT_FALSE(FindBackgroundComponent(nullptr, found));
  EXPECT_EQ(found, nullptr);
  FormComponents empty;
  EXPECT_FALSE(FindBackgroundComponent(&empty, found));
}

TEST_F(FormBackground, SupportsBackgroundAsksAnOutsideObjectInsteadOfTheComponent) {
  TLuxFormComponent plain;
  TLuxFormBackground background;
  ILuxBackground* reference = nullptr;
  struct Case { const char* name; TLuxFormComponent* instance; TLuxFormComponent* outside; bool supports; };
  const Case cases[] = {
      {"no instance", nullptr, nullptr, false},
      {"plain component", &plain, nullptr, false},
      {"background component", &background, nullptr, true},
      {"plain standing for a background", &plain, &background, true},
      {"background standing for a plain one", &background, &plain, false},
  };
  for (const Case& c : cases) {
    if (c.instance) c.instance->OutsideObject = c.outside;
    EXPECT_EQ(SupportsBackground(c.instance, reference), c.supports) << c.name;
    EXPECT_EQ(reference != nullptr, c.supports) << c.name;
    if (c.instance) c.instance->OutsideObject = nullptr;
  }
  // A form scan follows the same answer.
  FormComponents form;
  plain.SetOwnerForm(&form);
  plain.OutsideObject = &background;
  EXPECT_TRUE(FindBackgroundComponent(&form, reference));
  EXPECT_EQ(reference, &background);
}

TEST_F(FormBackground, ControlsOnTheFormShowItsPicture) {
  const QImage picture = Picture(40, 30);
  FormComponents form;
  TLuxSimplePanel panel;
  panel.Bevel().SetMode(bmCustom);
  panel.SetOwnerForm(&form);
  panel.SetBounds(5, 3, 10, 10);
  panel.SetColor(clLime);
  panel.SetTransparent(true);

  // No background component: nothing shows through the form.
  EXPECT_FALSE(ShowsParentBackground(panel));
  EXPECT_EQ(ParentBackgroundObject(panel), nullptr);
  EXPECT_EQ(MapToParentBackground(panel, {1, 2}), (Point{1, 2}));
  EXPECT_EQ(At(Render(10, 10, [&](Canvas& c) { panel.Paint(c, 10, 10); }), 0, 0), Rgb(clLime));

  TLuxFormBackground background(&form);
  background.SetBitmap(picture);
  EXPECT_TRUE(ShowsParentBackground(panel));
  EXPECT_EQ(ParentBackgroundObject(panel), &background.Bitmap());
  EXPECT_EQ(MapToParentBackground(panel, {1, 2}), (Point{6, 5}));
  const QImage shown = Render(10, 10, [&](Canvas& c) { panel.Paint(c, 10, 10); });
  EXPECT_EQ(At(shown, 0, 0), picture.pixel(5, 3));
  EXPECT_EQ(At(shown, 9, 9), picture.pixel(14, 12));

  // A transparent child of the panel shows the same picture at its own place.
  TLuxSimplePanel child;
  child.Bevel().SetMode(bmCustom);
  child.SetParent(&panel);
  child.SetBounds(2, 1, 4, 4);
  child.SetTransparent(true);
  EXPECT_TRUE(ShowsParentBackground(child));
  EXPECT_EQ(ParentBackgroundObject(child), &background.Bitmap());
  EXPECT_EQ(At(Render(4, 4, [&](Canvas& c) { child.Paint(c, 4, 4); }), 0, 0), picture.pixel(7, 4));

  // Switched off, or without a picture, the form shows nothing again.
  background.SetActive(false);
  EXPECT_FALSE(ShowsParentBackground(panel));
  EXPECT_EQ(ParentBackgroundObject(panel), nullptr);
  background.SetActive(true);
  background.SetBitmap(QImage());
  EXPECT_FALSE(ShowsParentBackground(panel));
  EXPECT_EQ(At(Render(10, 10, [&](Canvas& c) { panel.Paint(c, 10, 10); }), 0, 0), Rgb(clLime));
}

TEST_F(FormBackground, ANewPictureRepaintsTheControlsOnTheForm) {
  FormComponents form;
  TLuxFormBackground background(&form);
  TLuxLabel onForm, elsewhere, child;
  onForm.SetOwnerForm(&form);
  onForm.SetTransparent(true);
  child.SetParent(&onForm);  // reached through its parent, not through the form
  child.SetTransparent(true);
  elsewhere.SetTransparent(true);
  EXPECT_EQ(background.GetControlCount(), 1);
  EXPECT_EQ(background.GetControl(0), static_cast<ILuxBackground*>(&onForm));
  EXPECT_EQ(background.GetControl(1), nullptr);
  int repaints = 0, strays = 0;
  onForm.Subscribe([&] { ++repaints; });
  elsewhere.Subscribe([&] { ++strays; });
  background.SetBitmap(Picture(8, 8));
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(strays, 0);
}

TEST_F(FormBackground, AFormAndItsComponentsMayGoInEitherOrder) {
  auto form = std::make_unique<FormComponents>();
  auto background = std::make_unique<TLuxFormBackground>(form.get());
  TLuxLabel label;
  label.SetOwnerForm(form.get());
  background.reset();
  EXPECT_EQ(form->Components().size(), 1u);
  form.reset();
  EXPECT_EQ(label.OwnerForm(), nullptr);
  EXPECT_FALSE(ShowsParentBackground(label));
}

}  // namespace

// Every way the form's picture can come or go repaints the controls on the form, and they then
// paint what the form has: a panel showing the picture, a transparent label, and a panel's
// transparent child reached through the panel.
TEST_F(FormBackground, ThePictureComingOrGoingInAnyWayRepaintsTheForm) {
  const QImage picture = Picture(40, 30);
  struct Case {
    const char* name;
    bool shownBefore, shownAfter;
    // Does the change to the background component (made, or held, by the case) on `form`.
    std::function<void(std::unique_ptr<TLuxFormBackground>&, FormComponents& form)> change;
  };
  const Case cases[] = {
      {"component destroyed", true, false, [](auto& bg, FormComponents&) { bg.reset(); }},
      {"component leaves the form", true, false, [](auto& bg, FormComponents&) { bg->SetOwnerForm(nullptr); }},
      {"component with a picture joins", false, true,
       [&](auto& bg, FormComponents& form) {
         bg = std::make_unique<TLuxFormBackground>();
         bg->SetBitmap(picture);
         bg->SetOwnerForm(&form);
       }},
      {"component made on the form, then given a picture", false, true,
       [&](auto& bg, FormComponents& form) {
         bg = std::make_unique<TLuxFormBackground>(&form);
         bg->SetBitmap(picture);
       }},
      {"picture taken away", true, false, [](auto& bg, FormComponents&) { bg->SetBitmap(QImage()); }},
      {"switched off", true, false, [](auto& bg, FormComponents&) { bg->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormComponents form;
    std::unique_ptr<TLuxFormBackground> background;
    if (c.shownBefore) {
      background = std::make_unique<TLuxFormBackground>(&form);
      background->SetBitmap(picture);
    }
    TLuxSimplePanel panel;
    panel.Bevel().SetMode(bmCustom);
    panel.SetOwnerForm(&form);
    panel.SetBounds(5, 3, 10, 10);
    panel.SetColor(clLime);
    panel.SetTransparent(true);
    TLuxLabel label;
    label.SetOwnerForm(&form);
    label.SetTransparent(true);
    TLuxSimplePanel child;
    child.Bevel().SetMode(bmCustom);
    child.SetParent(&panel);
    child.SetBounds(2, 1, 4, 4);
    child.SetColor(clRed);
    child.SetTransparent(true);
    int panelRepaints = 0, labelRepaints = 0, childRepaints = 0;
    panel.Subscribe([&] { ++panelRepaints; });
    label.Subscribe([&] { ++labelRepaints; });
    child.Subscribe([&] { ++childRepaints; });

    c.change(background, form);
    EXPECT_GE(panelRepaints, 1);
    EXPECT_GE(labelRepaints, 1);
    EXPECT_GE(childRepaints, 1);
    EXPECT_EQ(ShowsParentBackground(panel), c.shownAfter);
    const QImage panelShown = Render(10, 10, [&](Canvas& cv) { panel.Paint(cv, 10, 10); });
    const QImage childShown = Render(4, 4, [&](Canvas& cv) { child.Paint(cv, 4, 4); });
    EXPECT_EQ(At(panelShown, 0, 0), c.shownAfter ? picture.pixel(5, 3) : Rgb(clLime));
    EXPECT_EQ(At(childShown, 0, 0), c.shownAfter ? picture.pixel(7, 4) : Rgb(clRed));
  }
}

TEST_F(FormBackground, AComponentMovedToAnotherFormRepaintsBothForms) {
  FormComponents first, second;
  TLuxFormBackground background(&first);
  background.SetBitmap(Picture(8, 8));
  TLuxSimplePanel onFirst, onSecond;
  onFirst.SetOwnerForm(&first);
  onSecond.SetOwnerForm(&second);
  int firstRepaints = 0, secondRepaints = 0;
  onFirst.Subscribe([&] { ++firstRepaints; });
  onSecond.Subscribe([&] { ++secondRepaints; });
  background.SetOwnerForm(&second);
  EXPECT_GE(firstRepaints, 1);
  EXPECT_GE(secondRepaints, 1);
  EXPECT_FALSE(ShowsParentBackground(onFirst));
  EXPECT_TRUE(ShowsParentBackground(onSecond));
}

// A control told that the background changed may, in its handler, destroy a sibling that is
// still to be told (or one told already, which moves the rest up): the rest are told, each
// once, and the one that went is never reached.
TEST_F(FormBackground, AHandlerThatDestroysASiblingLeavesTheOthersToldAndTheDeadOneAlone) {
  struct Case {
    const char* name;
    bool onPanel;      // the controls are children of a panel rather than on the form
    bool joinsLater;   // the background component joins the form (rather than changing picture)
    int destroyer, destroyed;
  };
  const Case cases[] = {
      {"form: picture, the next goes", false, false, 0, 1},
      {"form: picture, the one before goes", false, false, 1, 0},
      {"form: component joins, the next goes", false, true, 0, 1},
      {"form: component joins, the one before goes", false, true, 1, 0},
      {"panel: the next goes", true, false, 0, 1},
      {"panel: the one before goes", true, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormComponents form;
    std::unique_ptr<TLuxFormBackground> background;
    if (!c.joinsLater) background = std::make_unique<TLuxFormBackground>(&form);
    TLuxSimplePanel panel;
    panel.SetOwnerForm(&form);
    panel.SetTransparent(true);
    std::unique_ptr<TLuxLabel> labels[3];
    int told[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
      labels[i] = std::make_unique<TLuxLabel>();
      if (c.onPanel)
        labels[i]->SetParent(&panel);
      else
        labels[i]->SetOwnerForm(&form);
      labels[i]->SetTransparent(true);
    }
    for (int i = 0; i < 3; ++i)
      labels[i]->Subscribe([&, i] {
        ++told[i];
        if (i == c.destroyer) labels[c.destroyed].reset();
      });

    if (c.joinsLater) {
      background = std::make_unique<TLuxFormBackground>();
      background->SetBitmap(Picture(8, 8));
      background->SetOwnerForm(&form);
    } else {
      background->SetBitmap(Picture(8, 8));
    }

    EXPECT_FALSE(labels[c.destroyed]);
    for (int i = 0; i < 3; ++i) {
      if (i == c.destroyed) continue;
      EXPECT_EQ(told[i], 1) << "control " << i;
    }
    EXPECT_LE(told[c.destroyed], 1);
  }
}
