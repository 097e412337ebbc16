/*
 * Runs SQL text against one SQLite connection and keeps each compiled statement under its text, so
 * that a repeated query is prepared once. Run gets its statement from Prepare, binds the values,
 * steps through the rows and resets the statement for its next use, while Transaction puts such
 * calls between BEGIN and COMMIT. Failures reach the caller as the exception that Check throws.
 */
#include "local_services/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace Poker::LocalServices {
namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;
// Foreign keys are a setting of the connection, not of the file, so they are switched on at each
// opening.
constexpr const char* kPragmas = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;";

int Bind(sqlite3_stmt* statement, int position, const Database::Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, position, *number);
  const auto text = std::get<std::string_view>(value);
  // An empty view may have no address, which would bind NULL.
  return sqlite3_bind_text(statement, position, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                           SQLITE_TRANSIENT);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // The text is fetched before the byte count, since fetching may convert a number and so change
    // the count. NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
  }
  return row;
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::filesystem::path& file, const char* schema) {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open(file.c_str(), &connection);
  // Owned before the check, because a failed open can still return a handle that must be closed.
  _connection.reset(connection);
  Check(code);
  sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
  for (const char* script : {kPragmas, schema}) Check(sqlite3_exec(connection, script, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<Value> values) {
  sqlite3_stmt* statement = Prepare(sql);
  int position = 0;
  for (const Value& value : values) Check(Bind(statement, ++position, value));

  std::vector<Row> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  Check(sqlite3_reset(statement));  // reports the error of the last step
  return rows;
}

void Database::Transaction(const std::function<void()>& work) {
  // Takes the write lock at once, so that waiting for another writer happens before `work` has
  // begun. Transactions don't nest.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Some errors have rolled back already, so this one may fail.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
  if (const auto known = _statements.find(sql); known != _statements.end()) return known->second.get();
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  // Keyed by the whole text, so varying values belong in `values`, or the map grows with each one.
  _statements[std::string(sql)].reset(statement);
  return statement;
}

void Database::Check(int code) const {
  if (code != SQLITE_OK) throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(_connection.get())));
}

}  // namespace Poker::LocalServices
