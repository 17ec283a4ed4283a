#pragma once

#include "database/ServerAddress.h"

#include <optional>

// Where an account set is, as people write it on the command line: the path of a file, or
// server://user:password@host:port/database. Signs that part these words are written as %40 and so on.
struct AccountSetLocation {
  QString file; // empty for a server
  ServerAddress server;

  bool isServer() const { return file.isEmpty(); }
  // To be shown: without the password.
  QString text() const;

  // Nothing if the text looks like a server's and leaves out user, host or database.
  static std::optional<AccountSetLocation> read(const QString& text);
};
