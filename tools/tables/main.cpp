// corvel-tables: compiles a text data table to the binary form the game reads, and dumps a
// binary table back as text rows.
//   corvel-tables compile TABLE IN.txt OUT.bytes
//   corvel-tables dump TABLE IN.bytes
// A malformed row (a bad value, too few or too many columns), an unknown table, or a value dump
// can not write so that compile gives the same bytes back (a tab or line break in a string, ...)
// is reported on stderr (table, line or record, column or field) and the exit status is 1;
// nothing is written then.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "data/rows/DataTableFile.h"

namespace {

int Fail(const std::string& message) {
  std::cerr << "corvel-tables: " << message << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Compiles text data tables to .bytes and dumps .bytes as text."};
  app.require_subcommand(1);

  std::string table;
  std::string input;
  std::string output;
  CLI::App* compile =
      app.add_subcommand("compile", "Parse TABLE's text rows from IN and write the binary form to OUT.");
  compile->add_option("TABLE", table, "Data table name, e.g. Unit")->required();
  compile->add_option("IN", input, "Text table (.txt)")->required();
  compile->add_option("OUT", output, "Binary table to write (.bytes)")->required();

  CLI::App* dump = app.add_subcommand("dump", "Print the rows of TABLE's binary file IN as text.");
  dump->add_option("TABLE", table, "Data table name, e.g. Unit")->required();
  dump->add_option("IN", input, "Binary table (.bytes)")->required();

  CLI11_PARSE(app, argc, argv);

  try {
    if (compile->parsed()) {
      Corvel::DataTableFile::WriteBytesFile(Corvel::DataTableFile::ReadTextFile(table, input), output);
    } else if (dump->parsed()) {
      std::cout << Corvel::DataTableFile::DumpText(table, Corvel::DataTableFile::ReadFile(input));
      std::cout.flush();
      if (!std::cout) return Fail("Can not write the rows to the standard output.");
    }
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return 0;
}
