// glimmer-manpage VERSION DATE OUTPUT: writes the manual page glimmer(6).
// Its options come from the same table `glimmer --help` prints.
#include <cstdio>
#include <fstream>
#include <string>

#include "core/CommandLineOptions.h"

namespace {

// Text for roff: backslashes doubled, hyphens as \-, and a line never
// starts with a control character.
std::string Roff(const std::string& text) {
  // Each backslash becomes the roff escape \e and each hyphen becomes \-, so "--help" comes out as
  // "\-\-help" and a hyphen never turns into a typographic dash.
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  // The test runs on the escaped text, so only its first character counts. A leading '.' or '\''
  // gets the zero-width \& in front, which keeps roff from reading the line as a request.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

// Builds the body of the OPTIONS section by walking CommandLineOptions() in table order. Each
// option becomes a .TP paragraph: the bold name, an optional italic value, then the description
// with a full stop added.
std::string Options() {
  std::string page;
  // Starts as null, so the first option always opens a group.
  const char* group = nullptr;
  for (const OptionHelp& option : CommandLineOptions()) {
    // Groups are compared by their text, not by pointer. A heading is only emitted where the group
    // changes from one entry to the next, so a group that appears again later gets a second
    // heading.
    if (!group || std::string(group) != option.group) {
      // An empty group name emits no .SS heading, but it still becomes the current group.
      if (option.group[0] != '\0') page += ".SS " + Roff(option.group) + "\n";
      group = option.group;
    }
    page += ".TP\n.B " + Roff(option.name);
    // For example, name "--content" with value "DIR" gives ".B \-\-content \fIDIR\fR", and \fR
    // switches back to roman.
    if (option.value[0] != '\0') page += " \\fI" + Roff(option.value) + "\\fR";
    page += "\n" + Roff(option.text) + ".\n";
  }
  return page;
}

}  // namespace

int main(int argc, char** argv) {
  // The tool needs exactly VERSION, DATE and OUTPUT; any other count prints the usage and exits
  // with 2.
  if (argc != 4) {
    std::fprintf(stderr, "usage: glimmer-manpage VERSION DATE OUTPUT\n");
    return 2;
  }
  // The date goes into .TH as it is, while the version passes through Roff.
  const std::string version = argv[1], date = argv[2];
  std::string page;
  page += ".\\\" The manual page of glimmer, written by tools/manpage from the option\n";
  page += ".\\\" table that `glimmer --help` prints. Change the table, not this file.\n";
  // The .TH fields are title, section 6, date, source and manual name.
  page += ".TH GLIMMER 6 \"" + date + "\" \"Glimmer " + Roff(version) + "\" \"Games\"\n";
  page += ".SH NAME\nglimmer \\- " + Roff(kProgramSummary) + "\n";
  page += ".SH SYNOPSIS\n.B glimmer\n.RI [ options ]\n";
  page += R"(.SH DESCRIPTION
.B glimmer
is a single\-player puzzle game. Pick a profile and one of six characters,
choose a level on a seasonal map (57 levels, spring to winter) and walk a
grid of tiles: collect every glimmer to open the exit gate, take coloured
keys for doors, potions for fire, water and creatures, push rocks into water
or onto fire, ride transporters, dodge patrolling creatures and undo the last
ten moves. The game speaks English, German, French, Spanish, Italian and
Dutch, and shows its 800x600 screen in a window or full screen.
.PP
Without options the game starts on its title screen.
.SH OPTIONS
)";
  page += Options();
  page += ".SH CONTROLS\n";
  // Controls use the same .TP layout as the options, without group headings.
  for (const ControlHelp& control : ControlsHelp()) page += ".TP\n.B " + Roff(control.keys) + "\n" + Roff(control.text) + ".\n";
  page += R"(.SH FILES
.TP
.I /usr/share/glimmer/
The program folder: settings.xml, levelselect.ini and data/ with the
pictures, sounds, music, levels and texts. The game looks for it, in this
order, in the folder given with
.BR \-\-content ,
in
.BR $GLIMMER_CONTENT_DIR ,
in content/ beside the program, and in ../share/glimmer/ beside the program
(so an installed game finds its own, wherever it was installed).
.TP
.I $XDG_DATA_HOME/Fernhollow Vavaz/Glimmer/
The player's files: the settings (glimmer.ini), the players' progress and
best scores, and ErrorLog.txt. Without
.B XDG_DATA_HOME
the folder is ~/.local/share/Fernhollow Vavaz/Glimmer/.
.SH ENVIRONMENT
.TP
.B GLIMMER_CONTENT_DIR
a program folder to use instead of the installed one
.TP
.B XDG_DATA_HOME
where the player's files are kept
.SH EXIT STATUS
0 when the game ends normally (a second copy started while one is running
leaves at once with 0 too), 1 when it stops on an error, 2 when the command
line is wrong.
)";
  // Binary mode keeps each "\n" as a single byte on every platform, and trunc replaces any older
  // page.
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out << page;
  // Closing first means a failed flush also sets the stream's fail state. A file that could not be
  // opened fails the same test, so either case exits with 1.
  out.close();
  if (!out) {
    std::fprintf(stderr, "glimmer-manpage: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
