/*
 * Holds the plotting data in the controls themselves: an option group, 13 number fields and three
 * colour grids. Values and SetValues move all of it at once between the controls and a
 * TFunctionData, through a byte buffer in record form. ValidateData, called with cmReleasedFocus,
 * stands before SaveDefaults and SpreadDefaults, so neither passes on data that fails the
 * coordinate check; RecoverDefaults loads its data without a check.
 */
#include "app/data_pane.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/app_commands.h"
#include "app/color_field.h"
#include "app/function_list.h"
#include "app/number_input_lines.h"
#include "base/cp437.h"
#include "ui/check_boxes.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/message_box.h"
#include "ui/static_text.h"

namespace curvana {
namespace {

constexpr int kFieldLength = 10;

// The two drawings; the number fields lie over the XXXX marks.
const char* const kWindowDrawing[] = {
    "Y2: XXXX ┌--------------┐", "         │ Ventana      │", "         │              │",
    "Y1: XXXX │ (Plano real) │", "         └--------------┘", "      X1: XXXX  X2:",
};
const char* const kFrameDrawing[] = {
    "Y1: XXXX ┌--------------┐", "         │ Marco        │", "         │              │",
    "Y2: XXXX │  (Pantalla)  │", "         └--------------┘", "      X1:XXXX   X2: XXXX",
};

// Puts a carriage return between the rows and none at the ends. The first row must not be empty,
// since an empty text is taken to mean that no row has been added yet.
template <std::size_t N>
std::string Drawing(const char* const (&lines)[N]) {
  std::string text;
  for (const char* line : lines) {
    if (!text.empty()) text += '\r';
    text += Cp437(line);
  }
  return text;
}

}  // namespace

TDataPane::TDataPane(const TRect& bounds, int maxX, int maxY)
    : TWindow(bounds, {}, wnNoNumber), maxX_(maxX), maxY_(maxY) {
  // A plain group inside the main window: no frame, shadow or growing, and
  // selecting it must not bring it in front of the list that lies over it.
  Delete(frame);
  // The pointer would otherwise still name the view just deleted.
  frame = nullptr;
  flags = 0;
  state &= ~sfShadow;
  growMode = 0;
  options = (options & ~ofTopSelect) | ofSelectable | ofFirstClick | ofValidate;
  // Insert takes the ownership; the pointer it returns stays usable for linking a label.
  const auto field = [this](auto line, std::uint16_t context) {
    line->helpCtx = context;
    return Insert(std::move(line));
  };
  const auto real = [&](int x, int y, std::uint16_t context) {
    return field(std::make_unique<TRealInputLine>(TRect(x, y, x + 6, y + 1), kFieldLength),
                 context);
  };
  const auto label = [this](TRect r, const char* text, TView* link) {
    Insert(std::make_unique<TLabel>(r, Cp437(text), link));
  };

  // This blank text covers the whole area and must come first, because later views lie over it.
  Insert(std::make_unique<TStaticText>(TRect(0, 0, 75, 21), std::string()));
  Insert(std::make_unique<TStaticText>(TRect(0, 7, 25, 14), Drawing(kWindowDrawing)));
  Insert(std::make_unique<TStaticText>(TRect(0, 14, 25, 21), Drawing(kFrameDrawing)));
  std::vector<std::string> boxes;
  for (const char* text : {"Datos en grados", "Función discontínua", "Mostrar ejes",
                           "Graduar eje X", "Graduar eje Y", "Enmarcar gráfica", "Grosor triple"}) {
    boxes.push_back(Cp437(text));
  }
  OptionBoxes = Insert(std::make_unique<TCheckBoxes>(TRect(44, 1, 74, 14), boxes));
  OptionBoxes->helpCtx = hcOptions;
  label(TRect(44, 0, 60, 1), "~C~aracterísticas", OptionBoxes);
  // The order of insertion must follow the record: options, WinY2, WinY1, WinX1, WinX2, A, B, P,
  // U, V, FrameY1, FrameY2, FrameX1, FrameX2, then the colours. Swapping two fields here would
  // swap their values without any error. The rows follow the drawing, which starts at row 7: its
  // fourth line, Y1, is row 10.
  real(3, 7, hcWindowData);
  real(3, 10, hcWindowData);
  real(9, 12, hcWindowData);
  real(19, 12, hcWindowData);
  // The argument is evaluated before the call, so the field is inserted ahead of the label that
  // links to it.
  label(TRect(26, 7, 30, 8), "~A~:", real(30, 7, hcIntervalData));
  label(TRect(26, 8, 30, 9), "~B~:", real(30, 8, hcIntervalData));
  label(TRect(26, 9, 30, 10), "~P~:", real(30, 9, hcIntervalData));
  const auto positive = [&](int y) {
    return field(std::make_unique<TPositiveInputLine>(TRect(30, y, 36, y + 1), kFieldLength),
                 hcGraduation);
  };
  label(TRect(26, 11, 30, 12), "~U~:", positive(11));
  label(TRect(26, 12, 30, 13), "~V~:", positive(12));
  const auto natural = [&](int x, int y) {
    return field(std::make_unique<TNaturalInputLine>(TRect(x, y, x + 6, y + 1), kFieldLength),
                 hcFrameData);
  };
  natural(3, 14);
  natural(3, 17);
  natural(9, 19);
  natural(19, 19);
  const auto color = [&](int x) {
    auto grid = std::make_unique<TColorField>(TRect(x, 16, x + 12, 20));
    grid->options &= ~ofFramed;
    return field(std::move(grid), hcColors);
  };
  label(TRect(28, 15, 36, 16), "Gráfica", color(28));
  label(TRect(41, 15, 46, 16), "Ejes", color(41));
  FrameColorField = color(54);
  label(TRect(54, 15, 60, 16), "Marco", FrameColorField);
  SetCurrent(OptionBoxes, SelectMode::normalSelect);
}

const TPalette& TDataPane::GetPalette() const {
  // Static because the caller gets a reference.
  static const TPalette none;
  return none;
}

bool TDataPane::ValidateData(std::uint16_t command) {
  struct CheckingGuard {
    bool& flag;
    bool before;
    explicit CheckingGuard(bool& f) : flag(f), before(f) { flag = true; }
    // Runs on every way out. It puts back the former value instead of false, so a nested check
    // does not clear the flag of the outer one.
    ~CheckingGuard() { flag = before; }
  } guard(checking_);
  TFunctionData data = Values();
  if (command != cmReleasedFocus) {
    const auto& children = Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (!(*child)->Valid(command)) return false;
    }
    return true;
  }
  const int failed = maxX_ > 0 ? CheckCoordinates(data, maxX_, maxY_) : CheckWindow(data);
  if (failed != 0) {
    MessageBox(CoordinateErrorText(failed), mfError | mfOKButton);
    return false;
  }
  // Writes the checked copy back, so that the fields show the frame as limited, and 0 where a text
  // did not convert.
  SetValues(data);
  return true;
}

// The controls' records add up to the record of a TFunctionData; the buffer
// is never smaller than what either side reads or writes.
TFunctionData TDataPane::Values() {
  // The buffer starts as zeros, so a byte that no control writes is read as 0.
  std::vector<unsigned char> record(std::max(DataSize(), kFunctionDataRecordSize));
  GetData(record.data());
  return LoadFunctionData(record.data());
}

void TDataPane::SetValues(const TFunctionData& data) {
  std::vector<unsigned char> record(std::max(DataSize(), kFunctionDataRecordSize));
  StoreFunctionData(data, record.data());
  SetData(record.data());
  // Setting the data of a colour grid does not draw it, so the pane is redrawn as a whole.
  DrawView();
}

void TDataPane::SaveDefaults(TFunctionData& defaults) {
  // The values are read after the check because it may have changed the fields; when it fails,
  // defaults keeps its old contents.
  if (ValidateData(cmReleasedFocus)) defaults = Values();
}

void TDataPane::RecoverDefaults(const TFunctionData& defaults) {
  SetValues(defaults);
}

void TDataPane::SpreadDefaults(TCollection* list) {
  if (!ValidateData(cmReleasedFocus)) return;
  // Read once, so each formula gets the same data.
  const TFunctionData values = Values();
  // A null list ends the loop before Count is called; an entry without a record is passed over.
  for (int i = 0; list != nullptr && i < list->Count(); ++i) {
    if (TFunctionRec* rec = FunctionRecAt(list, i)) rec->Data = values;
  }
}

}  // namespace curvana
