// A SQLite file with prepared statements. A statement is on disk when it returns. For one thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Poker::LocalServices {

class Database {
 public:
  using Value = std::variant<std::string_view, int64_t>;
  using Row = std::vector<std::string>;

  // Opens or creates the file and runs `schema` on it. This and every other member throws on failure.
  Database(const std::filesystem::path& file, const char* schema);

  // Runs one statement with `values` bound to its question marks, and returns its rows as texts.
  std::vector<Row> Run(std::string_view sql, std::initializer_list<Value> values = {});

  // Keeps all that `work` wrote or, when it throws, nothing.
  void Transaction(const std::function<void()>& work);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepare(std::string_view sql);
  void Check(int code) const;

  std::unique_ptr<sqlite3, Closer> _connection;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> _statements;
};

}  // namespace Poker::LocalServices
