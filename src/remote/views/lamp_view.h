// lamp_view.h - shows a status lamp label's colour as the background of its Qt label.
#pragma once

#include <QLabel>
#include <QObject>

#include <memory>

#include "remote/lamp_label.h"

namespace remote {

// Owned by the widget; follows the lamp's colour while both live.
class LampView : public QObject {
 public:
  LampView(LampLabel& lamp, QLabel* widget);
  ~LampView() override;

 private:
  void Refresh();
  LampLabel& lamp_;
  std::weak_ptr<const void> alive_;
  QLabel* widget_;
  int token_ = 0;
};

}  // namespace remote
