#include "render/render_options.h"

#include <array>
#include <functional>

#include "app/app_texts.h"
#include "app/formula_check.h"
#include "app/number_input_lines.h"
#include "base/cp437.h"
#include "formula/number_text.h"
#include "render/color_names.h"
#include "render/render_texts.h"

namespace curvana {
namespace {

constexpr int kMaxX = 639;
constexpr int kMaxY = 479;

// The number rules of the data pane's three kinds of field.
enum class NumberRule { kReal, kPositive, kNatural };

bool FollowsRule(NumberRule rule, std::string_view text) {
  switch (rule) {
    case NumberRule::kReal:
      return TRealValidator().IsValid(text);
    case NumberRule::kPositive:
      return TPositiveValidator().IsValid(text);
    case NumberRule::kNatural:
      return TNaturalValidator().IsValid(text);
  }
  return false;
}

// Builds the job while the parameters are read in order.
class Parser {
 public:
  bool Parse(const std::vector<std::string_view>& args);
  RenderJob job;
  std::string error;

 private:
  struct Option {
    std::string_view longName;
    char shortName;  // 0: none
    bool takesValue;
    std::function<bool(Parser&, std::string_view)> apply;
  };
  static const std::vector<Option>& Options();
  // An option box on (or off) for the formulas that follow.
  static Option Flag(std::string_view name, std::uint16_t bit, bool on) {
    return {name, 0, false, [bit, on](Parser& p, std::string_view) {
              p.SetOption(bit, on);
              return true;
            }};
  }

  bool ApplyOption(const Option& option, std::string_view shown, std::string_view value);
  bool AddFormula(std::string_view utf8);
  bool Fail(std::string message) {
    error = std::move(message);
    return false;
  }
  // Reads count comma-separated numbers under rule into the fields.
  bool Numbers(std::string_view value, NumberRule rule, std::initializer_list<Real*> fields,
               std::string_view shape);
  // The colour named by value into color; a failure when it names none.
  bool ReadColor(std::string_view value, int& color);
  // A colour field of the data that follows.
  bool Color(std::string_view value, std::uint8_t& field);
  // WIDTHxHEIGHT within the sizes a picture may have.
  bool Size(std::string_view value);
  void SetOption(std::uint16_t bit, bool on) {
    data_.Options = on ? (data_.Options | bit) : (data_.Options & ~bit);
    pending_ = true;
  }

  TFunctionData data_ = InitialDefaultData(kMaxX, kMaxY);
  std::string option_;        // the option being applied, as typed
  std::string windowOption_;  // the options that last set the window and the frame
  std::string frameOption_;
  bool pending_ = false;  // data options given since the last formula
  std::string pendingOption_;
  bool colorGiven_ = false;  // a -c sets the colour of the formulas after it
};

const std::vector<Parser::Option>& Parser::Options() {
  using P = Parser;
  static const std::vector<Option> kOptions = {
      {"output", 'o', true,
       [](P& p, std::string_view v) {
         p.job.output = std::string(v);
         p.job.outputGiven = true;
         return true;
       }},
      {"scale", 's', true,
       [](P& p, std::string_view v) {
         const TextToRealResult r = TextToReal(v);
         if (!TNaturalValidator().IsValid(v) || r.value < 1 || r.value > kMaxScale)
           return p.Fail(RenderMessage(RenderTextId::kScaleRange, {std::to_string(kMaxScale)}));
         p.job.scale = static_cast<int>(r.value);
         return true;
       }},
      {"tamano", 0, true, [](P& p, std::string_view v) { return p.Size(v); }},
      {"formato", 0, true,
       [](P& p, std::string_view v) { return p.job.format = std::string(v), true; }},
      {"titulo", 0, true,
       [](P& p, std::string_view v) { return p.job.title = Cp437(v), true; }},
      {"rejilla", 0, false, [](P& p, std::string_view) { return p.job.grid = true, true; }},
      {"numeros", 'n', false, [](P& p, std::string_view) { return p.job.numbers = true, true; }},
      {"sin-numeros", 0, false,
       [](P& p, std::string_view) { return p.job.numbers = false, true; }},
      {"window", 'w', true,
       [](P& p, std::string_view v) {
         p.windowOption_ = p.option_;
         return p.Numbers(v, NumberRule::kReal,
                          {&p.data_.WinX1, &p.data_.WinX2, &p.data_.WinY1, &p.data_.WinY2},
                          "X1,X2,Y1,Y2");
       }},
      {"frame", 'f', true,
       [](P& p, std::string_view v) {
         p.frameOption_ = p.option_;
         return p.Numbers(v, NumberRule::kNatural,
                          {&p.data_.FrameX1, &p.data_.FrameY1, &p.data_.FrameX2, &p.data_.FrameY2},
                          "X1,Y1,X2,Y2");
       }},
      {"interval", 'i', true,
       [](P& p, std::string_view v) {
         if (v.find(',') != v.rfind(','))
           return p.Numbers(v, NumberRule::kReal, {&p.data_.A, &p.data_.B, &p.data_.P}, "A,B,P");
         return p.Numbers(v, NumberRule::kReal, {&p.data_.A, &p.data_.B}, "A,B");
       }},
      {"step", 'p', true,
       [](P& p, std::string_view v) { return p.Numbers(v, NumberRule::kReal, {&p.data_.P}, "P"); }},
      {"units", 'u', true,
       [](P& p, std::string_view v) {
         return p.Numbers(v, NumberRule::kPositive, {&p.data_.U, &p.data_.V}, "U,V");
       }},
      {"color", 'c', true,
       [](P& p, std::string_view v) {
         p.colorGiven_ = true;
         return p.Color(v, p.data_.GraphColor);
       }},
      {"axes-color", 0, true,
       [](P& p, std::string_view v) { return p.Color(v, p.data_.AxesColor); }},
      {"frame-color", 0, true,
       [](P& p, std::string_view v) { return p.Color(v, p.data_.FrameColor); }},
      {"background", 'b', true,
       [](P& p, std::string_view v) { return p.ReadColor(v, p.job.backgroundColor); }},
      Flag("degrees", foDegrees, true),
      Flag("radians", foDegrees, false),
      Flag("discontinuous", foDiscontinuous, true),
      Flag("continuous", foDiscontinuous, false),
      Flag("axes", foShowAxes, true),
      Flag("no-axes", foShowAxes, false),
      Flag("grad-x", foGradX, true),
      Flag("no-grad-x", foGradX, false),
      Flag("grad-y", foGradY, true),
      Flag("no-grad-y", foGradY, false),
      Flag("box", foFrame, true),
      Flag("no-box", foFrame, false),
      Flag("triple", foTriple, true),
      Flag("no-triple", foTriple, false),
      {"captions", 0, false, [](P& p, std::string_view) { return p.job.captions = true, true; }},
      {"no-captions", 0, false,
       [](P& p, std::string_view) { return p.job.captions = false, true; }},
      {"replay", 'r', true,
       [](P& p, std::string_view v) {
         p.job.action = RenderAction::kReplay;
         p.job.replayFile = std::string(v);
         return true;
       }},
      {"output-dir", 'd', true,
       [](P& p, std::string_view v) { return p.job.outputDir = std::string(v), true; }},
      {"cast", 0, true,
       [](P& p, std::string_view v) { return p.job.castFile = std::string(v), true; }},
      {"help", 'h', false,
       [](P& p, std::string_view) { return p.job.action = RenderAction::kHelp, true; }},
      {"version", 'V', false,
       [](P& p, std::string_view) { return p.job.action = RenderAction::kVersion, true; }},
  };
  return kOptions;
}

bool Parser::Numbers(std::string_view value, NumberRule rule, std::initializer_list<Real*> fields,
                     std::string_view shape) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t comma = value.find(',', start);
    parts.push_back(value.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (parts.size() != fields.size())
    return Fail(RenderMessage(RenderTextId::kShapeExpected, {shape, value}));
  auto field = fields.begin();
  for (std::string_view part : parts) {
    if (!FollowsRule(rule, part))
      return Fail(RenderMessage(RenderTextId::kValueRefused,
                                {part, Cp437ToUtf8(AppText(AppTextId::kNotANumber))}));
    **field++ = TextToReal(part).value;
  }
  pending_ = true;
  return true;
}

bool Parser::ReadColor(std::string_view value, int& color) {
  const int parsed = ParseColor(value);
  if (parsed < 0) return Fail(RenderMessage(RenderTextId::kNotAColor, {value}));
  color = parsed;
  return true;
}

bool Parser::Color(std::string_view value, std::uint8_t& field) {
  int color = 0;
  if (!ReadColor(value, color)) return false;
  field = static_cast<std::uint8_t>(color);
  pending_ = true;
  return true;
}

bool Parser::Size(std::string_view value) {
  const std::size_t x = value.find('x');
  const std::string_view width = value.substr(0, x), height = value.substr(x + 1);
  const auto valid = [](std::string_view v, int low, int high) {
    return TNaturalValidator().IsValid(v) && TextToReal(v).value >= low &&
           TextToReal(v).value <= high;
  };
  if (x == std::string_view::npos || !valid(width, kMinWidth, kMaxWidth) ||
      !valid(height, kMinHeight, kMaxHeight))
    return Fail(RenderMessage(
        RenderTextId::kSizeExpected,
        {std::to_string(kMinWidth) + "x" + std::to_string(kMinHeight),
         std::to_string(kMaxWidth) + "x" + std::to_string(kMaxHeight), value}));
  job.width = static_cast<int>(TextToReal(width).value);
  job.height = static_cast<int>(TextToReal(height).value);
  return true;
}

bool Parser::ApplyOption(const Option& option, std::string_view shown, std::string_view value) {
  option_ = std::string(shown);
  if (option.takesValue) option_ += " " + std::string(value);
  const bool wasPending = pending_;
  pending_ = false;
  if (!option.apply(*this, value)) {
    error = option_ + ": " + error;
    return false;
  }
  if (pending_) pendingOption_ = option_;
  pending_ = pending_ || wasPending;
  return true;
}

bool Parser::AddFormula(std::string_view utf8) {
  TFunctionRec rec;
  rec.Formula = Cp437(utf8);
  if (rec.Formula.size() > TFunctionRec::kMaxFormula)
    return Fail(RenderMessage(RenderTextId::kFormulaTooLong,
                              {utf8, std::to_string(TFunctionRec::kMaxFormula)}));
  const FormulaCheck check = CheckFormulaText(rec.Formula);
  if (!check.ok) {
    // The formula with a caret under the character at fault, as a compiler
    // shows it.
    const std::string caret(static_cast<std::size_t>(std::max(check.position, 1) - 1), ' ');
    return Fail(Cp437ToUtf8(rec.Formula) + ": " + Cp437ToUtf8(check.message) + "\n  " +
                Cp437ToUtf8(rec.Formula) + "\n  " + caret + "^");
  }
  rec.Data = data_;
  const int failed = CheckCoordinates(rec.Data, kMaxX, kMaxY);
  if (failed != 0)
    return Fail((failed <= 2 ? windowOption_ : frameOption_) + ": " +
                Cp437ToUtf8(CoordinateErrorText(failed)));
  job.formulas.push_back(std::move(rec));
  job.colorGiven.push_back(colorGiven_);
  pending_ = false;
  return true;
}

bool Parser::Parse(const std::vector<std::string_view>& args) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      if (!AddFormula(arg)) return false;
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const Option* found = nullptr;
    std::string_view shown, value;
    bool hasValue = false;
    if (arg[1] == '-') {
      std::string_view name = arg.substr(2);
      if (const std::size_t eq = name.find('='); eq != std::string_view::npos) {
        value = name.substr(eq + 1);
        name = name.substr(0, eq);
        hasValue = true;
      }
      for (const Option& o : Options())
        if (o.longName == name) found = &o;
      shown = arg.substr(0, 2 + name.size());
    } else {
      for (const Option& o : Options())
        if (o.shortName == arg[1]) found = &o;
      shown = arg.substr(0, 2);
      if (arg.size() > 2) {
        value = arg.substr(2);
        hasValue = true;
      }
    }
    if (found == nullptr) return Fail(RenderMessage(RenderTextId::kUnknownOption, {shown}));
    if (found->takesValue && !hasValue) {
      if (i + 1 >= args.size())
        return Fail(std::string(shown) + ": " + RenderMessage(RenderTextId::kValueMissing));
      value = args[++i];
    } else if (!found->takesValue && hasValue) {
      return Fail(std::string(shown) + ": " + RenderMessage(RenderTextId::kTakesNoValue));
    }
    if (!ApplyOption(*found, shown, value)) return false;
  }
  if (job.action == RenderAction::kHelp || job.action == RenderAction::kVersion) return true;
  if (job.action == RenderAction::kReplay) {
    if (!job.formulas.empty()) return Fail(RenderMessage(RenderTextId::kReplayTakesNoFormulas));
    return true;
  }
  if (!job.castFile.empty()) return Fail(RenderMessage(RenderTextId::kCastOnlyWithReplay));
  if (job.width > 0 && job.scale != 1) return Fail(RenderMessage(RenderTextId::kSizeWithScale));
  if (job.formulas.empty()) return Fail(RenderMessage(RenderTextId::kFormulaMissing));
  if (pending_) return Fail(pendingOption_ + ": " + RenderMessage(RenderTextId::kNoFormulaFollows));
  return true;
}

}  // namespace

ParsedCommandLine ParseRenderCommandLine(const std::vector<std::string_view>& args) {
  Parser parser;
  ParsedCommandLine result;
  result.ok = parser.Parse(args);
  result.job = std::move(parser.job);
  result.error = std::move(parser.error);
  return result;
}

}  // namespace curvana
