/*
 * Runs a virtual X server, starts programs on it, drives them with xdotool and reads the screen
 * back as RGB pixels. The display name that the server reports during construction ties these
 * together: programs, xdotool and xwd are all pointed at it. Screenshots pass through ImageMagick
 * as binary PPM and are parsed into a Picture, whose methods compare and count pixels in a box.
 * The command builders at the end return argument lists for terminals that run a given command.
 */
#include "x_display.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace curvana::e2e {
namespace {

// ImageMagick's own convert: a stand-in of that name may come earlier on PATH.
constexpr const char* kConvert = "/usr/bin/convert";

// The next number of a PPM header from pos, over blanks and # comments.
int HeaderNumber(const std::string& bytes, std::size_t& pos) {
  // pos is left on the first byte after the digits, so calls in a row read width, height and
  // maximum value.
  while (pos < bytes.size()) {
    if (bytes[pos] == '#') {
      while (pos < bytes.size() && bytes[pos] != '\n') ++pos;
    } else if (std::isspace(static_cast<unsigned char>(bytes[pos]))) {
      ++pos;
    } else {
      break;
    }
  }
  int value = 0;
  bool digits = false;
  for (; pos < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[pos])); ++pos) {
    value = value * 10 + (bytes[pos] - '0');
    digits = true;
  }
  // -1 keeps a missing number apart from a written 0.
  return digits ? value : -1;
}

// Accepts only binary PPM with a maximum of 255, which means one byte per sample and three per
// pixel. A failure may leave width and height already set, so the caller has to discard the
// picture.
bool ParsePpm(const std::string& bytes, Picture& picture) {
  if (bytes.compare(0, 2, "P6") != 0) return false;
  std::size_t pos = 2;
  picture.width = HeaderNumber(bytes, pos);
  picture.height = HeaderNumber(bytes, pos);
  const int maxValue = HeaderNumber(bytes, pos);
  if (picture.width <= 0 || picture.height <= 0 || maxValue != 255) return false;
  ++pos;  // the one blank after the header
  // The cast makes the whole product a size_t; 1280 by 800 pixels need 3072000 bytes.
  const std::size_t size = static_cast<std::size_t>(picture.width) * picture.height * 3;
  // Output that was cut short is refused; bytes after the pixels are ignored.
  if (bytes.size() < pos + size) return false;
  picture.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                     bytes.begin() + static_cast<std::ptrdiff_t>(pos + size));
  return true;
}

// The box clipped to the picture.
void Clip(const Picture& picture, int& x0, int& y0, int& x1, int& y1) {
  // x1 and y1 lie just outside the box, so they are limited to width and height themselves. A box
  // wholly outside the picture ends up with its start at or past its end, and the callers' loops
  // do nothing.
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, picture.width);
  y1 = std::min(y1, picture.height);
}

}  // namespace

// Pictures of different sizes are never the same, whatever the box; with equal sizes, a box that
// is empty after clipping is.
bool Picture::SameIn(const Picture& other, int x0, int y0, int x1, int y1) const {
  if (width != other.width || height != other.height) return false;
  Clip(*this, x0, y0, x1, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (At(x, y) != other.At(x, y)) return false;
  return true;
}

// Counts exact matches only, so the blended pixels at the edges of smoothed text are left out. A
// box from (-5, 0) to (10, 2) is clipped to 10 by 2 pixels and gives at most 20.
int Picture::CountIn(std::uint32_t color, int x0, int y0, int x1, int y1) const {
  Clip(*this, x0, y0, x1, y1);
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) count += At(x, y) == color;
  return count;
}

bool Picture::WritePng(const std::string& path) const {
  // The pixels go into a PPM beside the target, and convert chooses the output format by the
  // extension of path. RunProgram waits for convert, so the PPM can be removed right after it.
  const std::string ppm = path + ".ppm";
  FILE* file = std::fopen(ppm.c_str(), "wb");
  if (!file) return false;
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  std::fwrite(rgb.data(), 1, rgb.size(), file);
  std::fclose(file);
  int status = 0;
  RunProgram({kConvert, ppm, path}, &status);
  std::remove(ppm.c_str());
  return status == 0;
}

XDisplay::XDisplay(int width, int height) {
  // Xvfb picks a free display itself and writes its number to displayfd.
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = "pipe failed";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Only the read end is closed in the child. The write end stays open there under the same
  // number, which is passed as the argument of -displayfd.
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::string fd = std::to_string(fds[1]);
  std::vector<std::string> args = {"Xvfb",    "-displayfd", fd,    "-screen", "0",
                                   screen,    "-nolisten",  "tcp", "-noreset"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy open, the read below would wait forever if Xvfb ended without writing a number.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    // The spawn leaves the pid undefined on failure; with -1 the destructor's StopProgram does
    // nothing.
    server_ = -1;
    error_ = std::string("cannot run Xvfb: ") + std::strerror(spawned);
    return;
  }
  // Blocks until Xvfb has written its number and a newline or has closed the pipe by ending. "99"
  // makes the display name ":99".
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    // server_ keeps its pid here, so the destructor still stops and reaps the process.
    error_ = "Xvfb did not start";
    return;
  }
  name_ = ":" + number;
  started_ = true;
}

XDisplay::~XDisplay() {
  // Programs are stopped while their display still exists, then the server.
  for (const pid_t pid : programs_) StopProgram(pid);
  StopProgram(server_);
}

pid_t XDisplay::Start(const std::vector<std::string>& args, Environment environment) {
  // environment is a copy, so the caller's list stays as it was. StartProgram lets this DISPLAY
  // replace an inherited one.
  environment.emplace_back("DISPLAY", name_);
  // kitty draws through OpenGL, which Xvfb offers only in software.
  environment.emplace_back("LIBGL_ALWAYS_SOFTWARE", "1");
  const pid_t pid = StartProgram(args, environment);
  if (pid > 0) programs_.push_back(pid);
  return pid;
}

void XDisplay::Stop(pid_t pid) {
  const auto started = std::find(programs_.begin(), programs_.end(), pid);
  if (started == programs_.end()) return;
  // Leaving the list first keeps a later Stop or the destructor from signalling this pid again,
  // when the system may have given it to another process.
  programs_.erase(started);
  StopProgram(pid);
}

bool XDisplay::WaitForWindow(int minWidth, int minHeight, int timeoutMs) {
  // Only the sleeps are counted, not the time xdotool takes, so the real wait can be longer. A
  // timeout of 300 checks at 0, 100, 200 and 300.
  for (int waited = 0; waited <= timeoutMs; waited += 100) {
    const std::string found =
        Xdotool({"search", "--onlyvisible", "--name", "."});
    std::istringstream ids(found);
    for (std::string id; ids >> id;) {
      const std::string geometry = Xdotool({"getwindowgeometry", "--shell", id});
      // Set afresh for each window, so one that vanished after the search counts as 0 by 0 and
      // does not inherit the size of the one before.
      int w = 0, h = 0;
      std::istringstream lines(geometry);
      for (std::string line; std::getline(lines, line);) {
        // The output has one NAME=value per line; 6 and 7 are the lengths of the prefixes, so
        // "WIDTH=640" gives 640.
        if (line.rfind("WIDTH=", 0) == 0) w = std::atoi(line.c_str() + 6);
        if (line.rfind("HEIGHT=", 0) == 0) h = std::atoi(line.c_str() + 7);
      }
      if (w >= minWidth && h >= minHeight) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

std::string XDisplay::Xdotool(std::vector<std::string> args) {
  // env sets the display for this one call, as RunForOutput takes no variables of its own.
  // Standard error is dropped, so a failed call looks like an empty answer.
  args.insert(args.begin(), {"env", "DISPLAY=" + name_, "xdotool"});
  return RunForOutput(args);
}

// Takes a key name or a chord such as "ctrl+c", while Type takes literal characters.
void XDisplay::Key(std::string_view keys) {
  Xdotool({"key", "--delay", "40", std::string(keys)});
}

void XDisplay::Type(std::string_view text) {
  Xdotool({"type", "--delay", "40", std::string(text)});
}

void XDisplay::MoveTo(int x, int y) {
  Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
}

void XDisplay::Click(int x, int y, int button, int repeat, int delayMs) {
  // xdotool clicks wherever the pointer is, so the move has to come first. A repeat of 2 with a
  // short delay makes a double click.
  MoveTo(x, y);
  Xdotool({"click", "--repeat", std::to_string(repeat), "--delay", std::to_string(delayMs),
           std::to_string(button)});
}

Picture XDisplay::Screenshot() {
  Picture picture;
  // The shell is there for the pipe. Its status is not asked for: when either program fails, the
  // output does not parse and the result is an empty picture.
  const std::string script = "xwd -root -silent -display " + name_ + " | " + kConvert + " xwd:- ppm:-";
  if (!ParsePpm(RunForOutput({"sh", "-c", script}), picture)) picture = {};
  return picture;
}

std::vector<std::string> XtermCommand(int columns, int rows, const std::vector<std::string>& command,
                                      const std::vector<std::string>& options) {
  std::vector<std::string> args = {"xterm", "-geometry",
                                   std::to_string(columns) + "x" + std::to_string(rows) + "+0+0",
                                   "-fa", "DejaVu Sans Mono", "-fs", "12"};
  args.insert(args.end(), options.begin(), options.end());
  // xterm takes everything after -e as the command to run, so the extra options must come before
  // it.
  args.push_back("-e");
  args.insert(args.end(), command.begin(), command.end());
  return args;
}

std::vector<std::string> KittyCommand(int columns, int rows, const std::vector<std::string>& command) {
  // Without a configuration file the user's settings play no part. The suffix c gives the size in
  // cells, so 80 becomes "80c", and it applies only because the remembered size is off. With no
  // padding and top-left placement the first cell starts at the window's corner.
  std::vector<std::string> args = {"kitty",
                                   "--config", "NONE",
                                   "-o", "font_family=DejaVu Sans Mono",
                                   "-o", "font_size=12",
                                   "-o", "remember_window_size=no",
                                   "-o", "initial_window_width=" + std::to_string(columns) + "c",
                                   "-o", "initial_window_height=" + std::to_string(rows) + "c",
                                   "-o", "window_padding_width=0",
                                   "-o", "placement_strategy=top-left"};
  args.insert(args.end(), command.begin(), command.end());
  return args;
}

bool HaveXPrograms(const std::vector<std::string>& programs) {
  for (const std::string& program : programs) {
    int status = 0;
    // command is built into the shell, hence sh. The name is put into the script unquoted, so it
    // has to be a plain word.
    RunProgram({"sh", "-c", "command -v " + program}, &status);
    if (status != 0) return false;
  }
  int status = 0;
  // convert is tested by its full path, since screenshots and PNG files use exactly that one and
  // not the first on PATH.
  RunProgram({"test", "-x", kConvert}, &status);
  return status == 0;
}

}  // namespace curvana::e2e
