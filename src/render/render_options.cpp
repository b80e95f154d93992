#include "render/render_options.h"

#include <algorithm>
#include <functional>

#include "app/app_texts.h"
#include "app/formula_check.h"
#include "app/number_input_lines.h"
#include "base/cp437.h"
#include "formula/number_text.h"
#include "render/color_names.h"
#include "render/formula_hints.h"
#include "render/long_option_match.h"
#include "render/render_texts.h"

namespace curvana {
namespace {

// The last pixel column and row of the 640 x 480 screen; the default data and the coordinate check
// use the same limits.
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

// What an option sets, which tells where a line of a formula file may
// have it.
enum class OptionKind {
  kData,     // the data of the formulas after it (in a line: of the line's)
  kPicture,  // the picture (in a line: the line's own, so only beside -o)
  kOutput,   // the picture's file (in a line: the line's own picture)
  kFile,     // -f, not in a line
  kProgram,  // what the program does, not in a line
};

bool StartsOption(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return false;
  const char c = arg[1];
  return (c == '-' && arg.size() > 2) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Builds the job while the parameters are read in order.
class Parser {
 public:
  explicit Parser(const FormulaFileReader& read) : read_(read) {}
  bool Parse(const std::vector<std::string_view>& args);
  static std::vector<RenderOptionNames> Names();
  RenderJob job;
  std::vector<RenderJob> linePictures;
  std::string error;

 private:
  struct Option {
    std::vector<std::string_view> longNames;  // the Spanish first
    char shortName;                           // 0: none
    bool takesValue;
    OptionKind kind;
    // Stores the value and returns true, or sets error and returns false; ApplyOption then puts
    // the option's own text before the message.
    std::function<bool(Parser&, std::string_view)> apply;
  };
  // An option given in a line of a formula file that sets its picture, as
  // typed, to be set again on the command line's final picture settings.
  struct GivenOption {
    const Option* option;
    std::string shown, value;
  };
  // A line with -o: its formula and the picture options it gave.
  struct LinePicture {
    TFunctionRec rec;
    bool colorGiven = false;
    std::vector<GivenOption> options;
    std::string place;
  };
  // The state of a line of a formula file being read.
  struct Line {
    std::vector<GivenOption> pictureOptions;
    bool ownPicture = false;
  };

  static const std::vector<Option>& Options();
  static const std::vector<LongOptionName>& LongNames();
  // An option box on (or off) for the formulas that follow.
  static Option Flag(std::vector<std::string_view> names, std::uint16_t bit, bool on) {
    return {std::move(names), 0, false, OptionKind::kData, [bit, on](Parser& p, std::string_view) {
              p.SetOption(bit, on);
              return true;
            }};
  }

  // Reads the option that args[i] starts with (several, when short ones
  // are grouped), and the value it takes, which may be args[i + 1].
  bool ReadOption(const std::vector<std::string_view>& args, std::size_t& i);
  // Applies the option by where it stands: the command line, or a line.
  bool Take(const Option& option, std::string_view shown, std::string_view value);
  bool Apply(const Option& option, std::string_view shown, std::string_view value);
  // The formula with the data in force, checked as the formula dialog and
  // the data pane check them.
  bool MakeFormula(std::string_view utf8, TFunctionRec& rec);
  bool AddFormula(std::string_view utf8);
  bool ReadFile(std::string_view path);
  bool ReadLine(const std::vector<std::string>& words);
  // The line pictures on the command line's final picture settings.
  bool MakeLinePictures();
  // Refuses a size given with a scale in the same picture.
  bool CheckSize(const RenderJob& picture, const std::string& sizeOption,
                 const std::string& scaleOption);
  bool Fail(std::string message) {
    error = place_ + std::move(message);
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

  const FormulaFileReader& read_;
  RenderJob* picture_ = &job;  // where picture options go
  TFunctionData data_ = InitialDefaultData(kMaxX, kMaxY);
  std::string option_;        // the option being applied, as typed, with its value
  std::string windowOption_;  // the options that last set the window and the frame
  std::string frameOption_;
  bool pending_ = false;  // data options given since the last formula
  std::string pendingOption_;
  bool colorGiven_ = false;  // a -c sets the colour of the formulas after it
  // The options given that only some pictures or actions take, as typed.
  std::string sizeOption_, scaleOption_, replayOption_, replayOnlyOption_;
  // The last option of the command line that sets the data, the picture,
  // and the picture's file, as typed.
  std::string dataOption_, pictureOption_, outputOption_;
  std::string place_;     // a formula file's name and line, for messages
  Line* line_ = nullptr;  // the line of a formula file being read
  std::vector<LinePicture> lines_;
};

const std::vector<Parser::Option>& Parser::Options() {
  using P = Parser;
  using K = OptionKind;
  static const std::vector<Option> kOptions = {
      {{"salida", "output"},
       'o',
       true,
       K::kOutput,
       [](P& p, std::string_view v) {
         p.picture_->output = std::string(v);
         p.picture_->outputGiven = true;
         return true;
       }},
      {{"fichero", "file"},
       'f',
       true,
       K::kFile,
       [](P& p, std::string_view v) { return p.ReadFile(v); }},
      {{"escala", "scale"},
       's',
       true,
       K::kPicture,
       [](P& p, std::string_view v) {
         const TextToRealResult r = TextToReal(v);
         if (!TNaturalValidator().IsValid(v) || r.value < 1 || r.value > kMaxScale)
           return p.Fail(RenderMessage(RenderTextId::kScaleRange, {std::to_string(kMaxScale)}));
         p.picture_->scale = static_cast<int>(r.value);
         p.scaleOption_ = p.option_;
         return true;
       }},
      {{"tamano", "size"},
       0,
       true,
       K::kPicture,
       [](P& p, std::string_view v) { return p.Size(v); }},
      {{"formato", "format"},
       0,
       true,
       K::kPicture,
       [](P& p, std::string_view v) { return p.picture_->format = std::string(v), true; }},
      {{"titulo", "title"},
       0,
       true,
       K::kPicture,
       [](P& p, std::string_view v) { return p.picture_->title = Cp437(v), true; }},
      {{"rejilla", "grid"},
       0,
       false,
       K::kPicture,
       [](P& p, std::string_view) { return p.picture_->grid = true, true; }},
      {{"numeros", "numbers"},
       'n',
       false,
       K::kPicture,
       [](P& p, std::string_view) { return p.picture_->numbers = true, true; }},
      {{"sin-numeros", "no-numbers"},
       0,
       false,
       K::kPicture,
       [](P& p, std::string_view) { return p.picture_->numbers = false, true; }},
      {{"rotulos", "captions"},
       0,
       false,
       K::kPicture,
       [](P& p, std::string_view) { return p.picture_->captions = true, true; }},
      {{"sin-rotulos", "no-captions"},
       0,
       false,
       K::kPicture,
       [](P& p, std::string_view) { return p.picture_->captions = false, true; }},
      {{"fondo", "background"},
       'b',
       true,
       K::kPicture,
       [](P& p, std::string_view v) { return p.ReadColor(v, p.picture_->backgroundColor); }},
      {{"ventana", "window"},
       'w',
       true,
       K::kData,
       [](P& p, std::string_view v) {
         p.windowOption_ = p.option_;
         return p.Numbers(v, NumberRule::kReal,
                          {&p.data_.WinX1, &p.data_.WinX2, &p.data_.WinY1, &p.data_.WinY2},
                          "X1,X2,Y1,Y2");
       }},
      {{"marco", "frame"},
       'm',
       true,
       K::kData,
       [](P& p, std::string_view v) {
         p.frameOption_ = p.option_;
         return p.Numbers(v, NumberRule::kNatural,
                          {&p.data_.FrameX1, &p.data_.FrameY1, &p.data_.FrameX2, &p.data_.FrameY2},
                          "X1,Y1,X2,Y2");
       }},
      {{"intervalo", "interval"},
       'i',
       true,
       K::kData,
       [](P& p, std::string_view v) {
         if (v.find(',') != v.rfind(','))
           return p.Numbers(v, NumberRule::kReal, {&p.data_.A, &p.data_.B, &p.data_.P}, "A,B,P");
         return p.Numbers(v, NumberRule::kReal, {&p.data_.A, &p.data_.B}, "A,B");
       }},
      {{"paso", "step"},
       'p',
       true,
       K::kData,
       [](P& p, std::string_view v) { return p.Numbers(v, NumberRule::kReal, {&p.data_.P}, "P"); }},
      {{"unidades", "units"},
       'u',
       true,
       K::kData,
       [](P& p, std::string_view v) {
         return p.Numbers(v, NumberRule::kPositive, {&p.data_.U, &p.data_.V}, "U,V");
       }},
      {{"color"},
       'c',
       true,
       K::kData,
       [](P& p, std::string_view v) {
         p.colorGiven_ = true;
         return p.Color(v, p.data_.GraphColor);
       }},
      {{"color-ejes", "axes-color"},
       0,
       true,
       K::kData,
       [](P& p, std::string_view v) { return p.Color(v, p.data_.AxesColor); }},
      {{"color-marco", "frame-color"},
       0,
       true,
       K::kData,
       [](P& p, std::string_view v) { return p.Color(v, p.data_.FrameColor); }},
      Flag({"grados", "degrees"}, foDegrees, true),
      Flag({"radianes", "radians"}, foDegrees, false),
      Flag({"discontinua", "discontinuous"}, foDiscontinuous, true),
      Flag({"continua", "continuous"}, foDiscontinuous, false),
      Flag({"ejes", "axes"}, foShowAxes, true),
      Flag({"sin-ejes", "no-axes"}, foShowAxes, false),
      Flag({"graduar-x", "grad-x"}, foGradX, true),
      Flag({"sin-graduar-x", "no-grad-x"}, foGradX, false),
      Flag({"graduar-y", "grad-y"}, foGradY, true),
      Flag({"sin-graduar-y", "no-grad-y"}, foGradY, false),
      Flag({"enmarcar", "box"}, foFrame, true),
      Flag({"sin-enmarcar", "no-box"}, foFrame, false),
      Flag({"triple"}, foTriple, true),
      Flag({"sin-triple", "no-triple"}, foTriple, false),
      {{"reproducir", "replay"},
       'r',
       true,
       K::kProgram,
       [](P& p, std::string_view v) {
         p.job.action = RenderAction::kReplay;
         p.job.replayFile = std::string(v);
         p.replayOption_ = p.option_;
         return true;
       }},
      {{"directorio", "output-dir"},
       'd',
       true,
       K::kProgram,
       [](P& p, std::string_view v) {
         p.replayOnlyOption_ = p.option_;
         return p.job.outputDir = std::string(v), true;
       }},
      {{"pelicula", "cast"},
       0,
       true,
       K::kProgram,
       [](P& p, std::string_view v) {
         p.replayOnlyOption_ = p.option_;
         return p.job.castFile = std::string(v), true;
       }},
      {{"forzar", "force"},
       0,
       false,
       K::kProgram,
       [](P& p, std::string_view) {
         p.replayOnlyOption_ = p.option_;
         return p.job.force = true, true;
       }},
      {{"ayuda", "help"},
       'h',
       false,
       K::kProgram,
       [](P& p, std::string_view) { return p.job.action = RenderAction::kHelp, true; }},
      {{"version"},
       'V',
       false,
       K::kProgram,
       [](P& p, std::string_view) { return p.job.action = RenderAction::kVersion, true; }},
  };
  return kOptions;
}

const std::vector<LongOptionName>& Parser::LongNames() {
  static const std::vector<LongOptionName> kNames = [] {
    std::vector<LongOptionName> names;
    for (std::size_t i = 0; i < Options().size(); ++i)
      for (std::string_view name : Options()[i].longNames)
        names.push_back({name, static_cast<int>(i)});
    return names;
  }();
  return kNames;
}

std::vector<RenderOptionNames> Parser::Names() {
  std::vector<RenderOptionNames> names;
  for (const Option& o : Options()) names.push_back({o.shortName, o.longNames});
  return names;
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
    return Fail(
        RenderMessage(RenderTextId::kSizeExpected,
                      {std::to_string(kMinWidth) + "x" + std::to_string(kMinHeight),
                       std::to_string(kMaxWidth) + "x" + std::to_string(kMaxHeight), value}));
  picture_->width = static_cast<int>(TextToReal(width).value);
  picture_->height = static_cast<int>(TextToReal(height).value);
  sizeOption_ = option_;
  return true;
}

bool Parser::Apply(const Option& option, std::string_view shown, std::string_view value) {
  option_ = std::string(shown);
  if (option.takesValue) option_ += " " + std::string(value);
  const bool wasPending = pending_;
  pending_ = false;
  const std::string given = option_;
  if (!option.apply(*this, value)) {
    // The message about the value, after the place and the option.
    error = place_ + given + ": " + error.substr(place_.size());
    return false;
  }
  if (pending_) pendingOption_ = given;
  pending_ = pending_ || wasPending;
  return true;
}

bool Parser::Take(const Option& option, std::string_view shown, std::string_view value) {
  if (option.kind == OptionKind::kFile && line_ == nullptr) {
    // Its lines' messages say where they are; it sets no data of its own.
    option_ = std::string(shown) + " " + std::string(value);
    return option.apply(*this, value);
  }
  if (line_ == nullptr) {
    if (!Apply(option, shown, value)) return false;
    if (option.kind == OptionKind::kData) dataOption_ = option_;
    if (option.kind == OptionKind::kPicture) pictureOption_ = option_;
    if (option.kind == OptionKind::kOutput) outputOption_ = option_;
    return true;
  }
  switch (option.kind) {
    case OptionKind::kData:
      return Apply(option, shown, value);
    case OptionKind::kFile:
    case OptionKind::kProgram:
      return Fail(RenderMessage(RenderTextId::kNotInALine, {shown}));
    case OptionKind::kPicture:
    case OptionKind::kOutput:
      break;
  }
  // Checked now, on a picture of no use; set again on the line's picture
  // once the command line's picture options are all known.
  RenderJob scratch;
  picture_ = &scratch;
  const std::string sizeOption = sizeOption_, scaleOption = scaleOption_;
  const bool ok = Apply(option, shown, value);
  sizeOption_ = sizeOption;
  scaleOption_ = scaleOption;
  picture_ = &job;
  if (!ok) return false;
  line_->pictureOptions.push_back({&option, std::string(shown), std::string(value)});
  line_->ownPicture = line_->ownPicture || option.kind == OptionKind::kOutput;
  return true;
}

bool Parser::ReadOption(const std::vector<std::string_view>& args, std::size_t& i) {
  const std::string_view arg = args[i];
  // The value given after "=" or joined to a short option, else the next
  // parameter.
  const auto takeValue = [&](const Option& o, std::string_view shown, bool joined,
                             std::string_view value) {
    if (!o.takesValue) {
      if (joined)
        return Fail(std::string(shown) + ": " + RenderMessage(RenderTextId::kTakesNoValue));
      return Take(o, shown, {});
    }
    if (!joined) {
      if (i + 1 >= args.size())
        return Fail(std::string(shown) + ": " + RenderMessage(RenderTextId::kValueMissing));
      value = args[++i];
    }
    return Take(o, shown, value);
  };
  if (arg[1] == '-') {
    std::string_view name = arg.substr(2), value;
    const std::size_t eq = name.find('=');
    if (eq != std::string_view::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const std::string_view shown = arg.substr(0, 2 + name.size());
    const LongOptionMatch match = MatchLongOption(name, LongNames());
    if (match.option < 0) {
      if (match.candidates.empty())
        return Fail(RenderMessage(RenderTextId::kUnknownOption, {shown}));
      std::string names;
      for (std::string_view candidate : match.candidates)
        names += (names.empty() ? "--" : ", --") + std::string(candidate);
      return Fail(RenderMessage(RenderTextId::kAmbiguousOption, {shown, names}));
    }
    return takeValue(Options()[static_cast<std::size_t>(match.option)], shown,
                     eq != std::string_view::npos, value);
  }
  // Short options: flags may be grouped; one that takes a value takes the
  // rest of the parameter, or the next one.
  for (std::size_t k = 1; k < arg.size(); ++k) {
    const std::string shown = std::string("-") + arg[k];
    const auto found = std::find_if(Options().begin(), Options().end(),
                                    [&](const Option& o) { return o.shortName == arg[k]; });
    if (found == Options().end()) return Fail(RenderMessage(RenderTextId::kUnknownOption, {shown}));
    const std::string_view rest = arg.substr(k + 1);
    if (found->takesValue) return takeValue(*found, shown, !rest.empty(), rest);
    if (!Take(*found, shown, {})) return false;
  }
  return true;
}

bool Parser::MakeFormula(std::string_view utf8, TFunctionRec& rec) {
  rec.Formula = Cp437(utf8);
  if (rec.Formula.size() > TFunctionRec::kMaxFormula)
    return Fail(RenderMessage(RenderTextId::kFormulaTooLong,
                              {utf8, std::to_string(TFunctionRec::kMaxFormula)}));
  const FormulaCheck check = CheckFormulaText(rec.Formula);
  if (!check.ok) {
    // The formula as typed, with a caret under the character at fault (each
    // character one column), as a compiler shows it, and what to write
    // instead where that is known.
    std::string caret;
    int characters = 1;
    for (unsigned char c : utf8)
      if ((c & 0xC0) != 0x80 && characters++ < check.position) caret += ' ';
    std::string message = std::string(utf8) + ": " + Cp437ToUtf8(check.message) + "\n  " +
                          std::string(utf8) + "\n  " + caret + "^";
    const std::string hint = FormulaHint(rec.Formula, check.position);
    if (!hint.empty()) message += "\n" + hint;
    return Fail(message);
  }
  rec.Data = data_;
  const int failed = CheckCoordinates(rec.Data, kMaxX, kMaxY);
  if (failed != 0)
    return Fail((failed <= 2 ? windowOption_ : frameOption_) + ": " +
                Cp437ToUtf8(CoordinateErrorText(failed)));
  return true;
}

bool Parser::AddFormula(std::string_view utf8) {
  TFunctionRec rec;
  if (!MakeFormula(utf8, rec)) return false;
  job.formulas.push_back(std::move(rec));
  job.colorGiven.push_back(colorGiven_);
  pending_ = false;
  return true;
}

bool Parser::ReadLine(const std::vector<std::string>& words) {
  std::string formula;
  bool formulaEnded = false, optionsEnded = false;
  std::vector<std::string_view> args(words.begin(), words.end());
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!optionsEnded && args[i] == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && StartsOption(args[i])) {
      formulaEnded = !formula.empty();
      if (!ReadOption(args, i)) return false;
    } else if (formulaEnded) {
      return Fail(RenderMessage(RenderTextId::kOneFormulaALine, {args[i]}));
    } else {
      formula += (formula.empty() ? "" : " ") + std::string(args[i]);
    }
  }
  if (formula.empty()) return Fail(RenderMessage(RenderTextId::kLineWithoutFormula));
  if (!line_->ownPicture) {
    if (!line_->pictureOptions.empty())
      return Fail(RenderMessage(RenderTextId::kPictureOptionWithoutOutput,
                                {line_->pictureOptions.front().shown}));
    return AddFormula(formula);
  }
  LinePicture picture;
  if (!MakeFormula(formula, picture.rec)) return false;
  picture.colorGiven = colorGiven_;
  picture.options = std::move(line_->pictureOptions);
  picture.place = place_;
  lines_.push_back(std::move(picture));
  return true;
}

bool Parser::ReadFile(std::string_view path) {
  std::string cause;
  const std::optional<std::string> text = read_(path, cause);
  if (!text) return Fail(option_ + ": " + RenderMessage(RenderTextId::kFileUnreadable, {cause}));
  const std::string name =
      path == "-" ? std::string(RenderText(RenderTextId::kStandardInput)) : std::string(path);
  // Each line starts from the data in force here and leaves it as it was.
  const TFunctionData data = data_;
  const bool colorGiven = colorGiven_;
  const std::string windowOption = windowOption_, frameOption = frameOption_;
  const bool pending = pending_;
  const std::string pendingOption = pendingOption_;
  bool formulaRead = false;
  std::size_t start = 0;
  for (int number = 1; start < text->size(); ++number) {
    const std::size_t end = std::min(text->find('\n', start), text->size());
    const std::string_view lineText = std::string_view(*text).substr(start, end - start);
    start = end + 1;
    place_ = name + ":" + std::to_string(number) + ": ";
    if (number > kMaxFormulaFileLines)
      return Fail(
          RenderMessage(RenderTextId::kTooManyLines, {std::to_string(kMaxFormulaFileLines)}));
    if (lineText.size() > kMaxFormulaLineBytes)
      return Fail(RenderMessage(
          RenderTextId::kLineTooLong,
          {std::to_string(kMaxFormulaLineBytes), std::to_string(TFunctionRec::kMaxFormula)}));
    const LineWords words = SplitLine(lineText);
    if (!words.ok) return Fail(words.error);
    if (words.words.empty()) continue;
    Line line;
    line_ = &line;
    const bool read = ReadLine(words.words);
    line_ = nullptr;
    if (!read) return false;
    formulaRead = true;
    data_ = data;
    colorGiven_ = colorGiven;
    windowOption_ = windowOption;
    frameOption_ = frameOption;
  }
  place_.clear();
  // The data options before the -f have formulas to apply to, if it had any.
  pending_ = pending && !formulaRead;
  pendingOption_ = pendingOption;
  return true;
}

bool Parser::CheckSize(const RenderJob& picture, const std::string& sizeOption,
                       const std::string& scaleOption) {
  if (picture.width > 0 && picture.scale != 1)
    return Fail(RenderMessage(RenderTextId::kSizeWithScale, {sizeOption, scaleOption}));
  return true;
}

bool Parser::MakeLinePictures() {
  const std::string sizeOption = sizeOption_, scaleOption = scaleOption_;
  for (LinePicture& line : lines_) {
    RenderJob picture = job;
    picture.formulas = {std::move(line.rec)};
    picture.colorGiven = {line.colorGiven};
    picture.outputGiven = false;
    picture.output.clear();
    picture_ = &picture;
    place_ = line.place;
    sizeOption_ = sizeOption;
    scaleOption_ = scaleOption;
    for (const GivenOption& given : line.options)
      if (!Apply(*given.option, given.shown, given.value)) return false;
    if (!CheckSize(picture, sizeOption_, scaleOption_)) return false;
    linePictures.push_back(std::move(picture));
  }
  picture_ = &job;
  place_.clear();
  return true;
}

bool Parser::Parse(const std::vector<std::string_view>& args) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!optionsEnded && args[i] == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && StartsOption(args[i])) {
      if (!ReadOption(args, i)) return false;
    } else if (!AddFormula(args[i])) {
      return false;
    }
  }
  if (job.action == RenderAction::kHelp || job.action == RenderAction::kVersion) return true;
  if (job.action == RenderAction::kReplay) {
    if (!job.formulas.empty() || !lines_.empty())
      return Fail(replayOption_ + ": " + RenderMessage(RenderTextId::kReplayTakesNoFormulas));
    // The replay's graphs are the recording's, as its screens showed them.
    if (!pictureOption_.empty() || !outputOption_.empty())
      return Fail((pictureOption_.empty() ? outputOption_ : pictureOption_) + ": " +
                  RenderMessage(RenderTextId::kPictureOptionWithReplay));
    if (!dataOption_.empty())
      return Fail(dataOption_ + ": " + RenderMessage(RenderTextId::kDataOptionWithReplay));
    return true;
  }
  if (!replayOnlyOption_.empty())
    return Fail(replayOnlyOption_ + ": " + RenderMessage(RenderTextId::kOnlyWithReplay));
  if (!CheckSize(job, sizeOption_, scaleOption_)) return false;
  if (job.formulas.empty() && lines_.empty())
    return Fail(RenderMessage(RenderTextId::kFormulaMissing));
  if (pending_) return Fail(pendingOption_ + ": " + RenderMessage(RenderTextId::kNoFormulaFollows));
  // The lines with -o each have a picture of their own; the command line's
  // file would have none.
  if (job.formulas.empty() && !outputOption_.empty())
    return Fail(outputOption_ + ": " + RenderMessage(RenderTextId::kOutputWithoutFormula));
  return MakeLinePictures();
}

}  // namespace

ParsedCommandLine ParseRenderCommandLine(const std::vector<std::string_view>& args) {
  return ParseRenderCommandLine(args, ReadFormulaFile);
}

ParsedCommandLine ParseRenderCommandLine(const std::vector<std::string_view>& args,
                                         const FormulaFileReader& read) {
  Parser parser(read);
  ParsedCommandLine result;
  result.ok = parser.Parse(args);
  result.job = std::move(parser.job);
  result.linePictures = std::move(parser.linePictures);
  result.error = std::move(parser.error);
  return result;
}

std::vector<RenderOptionNames> RenderOptionList() {
  return Parser::Names();
}

}  // namespace curvana
