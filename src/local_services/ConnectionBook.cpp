#include "local_services/ConnectionBook.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace Poker::LocalServices {
namespace {

// The allocator keeps what is freed for later, and what many connections freed among small blocks it would never hand
// back. It is asked to once a flood of bytes has ebbed, or when the last connection has gone after a few.
constexpr size_t kTrimBytes = size_t{16} * 1024 * 1024;
constexpr size_t kTrimBytesWhenEmpty = size_t{1} * 1024 * 1024;
constexpr size_t kTrimConnections = 256;
// Closing takes a moment, and a flood of newcomers should not wait for each one.
constexpr size_t kLetGoAtOnce = 16;

}  // namespace

ConnectionBook::Entry::~Entry() {
  if (_book != nullptr) _book->Leave(*this);
}

bool ConnectionBook::Admits() {
  std::vector<std::shared_ptr<Entry>> going;
  {
    const std::scoped_lock lock(_mutex);
    if (_places.size() + _leaving < _limits.connections) return true;
    if (_leaving == 0) {
      for (size_t count = 0; count < kLetGoAtOnce && LetOldestGo(nullptr, going); ++count) {
      }
    }
  }
  Close(going);
  return false;
}

void ConnectionBook::LetOneGo() {
  std::vector<std::shared_ptr<Entry>> going;
  {
    const std::scoped_lock lock(_mutex);
    LetOldestGo(nullptr, going);
  }
  Close(going);
}

void ConnectionBook::Enter(const std::shared_ptr<Entry>& entry) {
  const std::scoped_lock lock(_mutex);
  entry->_book = this;
  entry->_place = _places.insert(_places.end(), {.entry = entry});
  entry->_isListed = true;
  ++_enteredSinceTrim;
}

bool ConnectionBook::Hold(Entry& entry, size_t bytes) {
  std::vector<std::shared_ptr<Entry>> going;
  bool held = false;
  bool trims = false;
  {
    const std::scoped_lock lock(_mutex);
    const auto fits = [&] { return _bytes - entry._bytes + bytes <= _limits.bytes; };
    while (entry._isListed && !fits() && LetOldestGo(&entry, going)) {
    }
    held = entry._isListed && fits();
    if (held) {
      _freedSinceTrim += entry._bytes > bytes ? entry._bytes - bytes : 0;
      _bytes = _bytes - entry._bytes + bytes;
      entry._bytes = bytes;
      _peakBytes = std::max(_peakBytes, _bytes);
      trims = ShouldTrim();
    }
  }
  Close(going);
  if (trims) malloc_trim(0);
  return held;
}

bool ConnectionBook::SetBusy(Entry& entry, bool isBusy) {
  const std::scoped_lock lock(_mutex);
  if (entry._isListed) entry._place->isBusy = isBusy;
  return entry._isListed;
}

void ConnectionBook::Leave(Entry& entry) {
  bool trims = false;
  {
    const std::scoped_lock lock(_mutex);
    if (entry._isListed) {
      _bytes -= entry._bytes;
      _freedSinceTrim += entry._bytes;
      _places.erase(entry._place);
    } else {
      --_leaving;
    }
    trims = ShouldTrim();
  }
  if (trims) malloc_trim(0);
}

bool ConnectionBook::LetOldestGo(const Entry* keep, std::vector<std::shared_ptr<Entry>>& going) {
  // The busy ones are few: no more than the threads that answer.
  for (auto place = _places.begin(); place != _places.end(); ++place) {
    if (place->isBusy) continue;
    std::shared_ptr<Entry> entry = place->entry.lock();
    // One that can no longer be locked is being destroyed, and leaves by itself.
    if (!entry || entry.get() == keep) continue;
    entry->_isListed = false;
    _bytes -= entry->_bytes;
    _freedSinceTrim += entry->_bytes;
    _places.erase(place);
    ++_leaving;
    going.push_back(std::move(entry));
    return true;
  }
  return false;
}

void ConnectionBook::Close(std::vector<std::shared_ptr<Entry>>& going) {
  for (const auto& entry : going) entry->LetGo();
  going.clear();
}

bool ConnectionBook::ShouldTrim() {
  const bool ebbed = _freedSinceTrim >= kTrimBytes && _bytes <= _peakBytes / 4;
  const bool emptied = _places.empty() && _leaving == 0 &&
                       (_freedSinceTrim >= kTrimBytesWhenEmpty || _enteredSinceTrim >= kTrimConnections);
  if (!ebbed && !emptied) return false;
  _peakBytes = _bytes;
  _freedSinceTrim = 0;
  _enteredSinceTrim = 0;
  return true;
}

}  // namespace Poker::LocalServices
