#pragma once

#include "database/ServerAddress.h"

#include <optional>

// Where an account set is, as it is written on the command line: the path of a file, or
// server://user:password@host:port/database. Reserved characters in these words are percent-encoded ("@" is %40).
struct AccountSetLocation {
  QString file; // empty for a server
  ServerAddress server;

  bool isServer() const { return file.isEmpty(); }
  // To be shown: without the password.
  QString text() const;

  // Nothing if the text looks like a server's and leaves out user, host or database.
  static std::optional<AccountSetLocation> read(const QString& text);
};
