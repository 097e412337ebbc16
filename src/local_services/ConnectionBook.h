// The connections that poker-services holds open, oldest first, with the bytes that their requests hold. Descriptors
// and memory are bounded here: when a newcomer needs room, the oldest connections that are not being answered give
// way, so clients that hold connections open, however many, never keep the service from answering a new request.
// A connection that is let go closes on its own threads, and counts until it has.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace Poker::LocalServices {

class ConnectionBook {
 public:
  struct Limits {
    size_t connections = 0;
    size_t bytes = 0;  // of the requests that are being read or answered
  };

  // One connection as the book sees it. Its members are the book's, and used under its lock.
  class Entry {
   public:
    Entry() = default;
    // Leaves the book once the connection's own members are gone, so that what they freed counts.
    virtual ~Entry();
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    // Closes the connection soon, on its own threads. Called from any thread, without the book's lock.
    virtual void LetGo() = 0;

   private:
    friend class ConnectionBook;
    struct Place {
      std::weak_ptr<Entry> entry;
      bool isBusy = false;
    };
    ConnectionBook* _book = nullptr;
    std::list<Place>::iterator _place{};
    bool _isListed = false;
    size_t _bytes = 0;  // counted in the book's while it is listed
  };

  explicit ConnectionBook(Limits limits) : _limits(limits) {}

  // True when one more connection may be opened. Otherwise lets a few of the oldest go, unless some are on their way
  // out already, so that a little later there is room.
  bool Admits();
  // Lets the oldest go that is not busy, needed or not.
  void LetOneGo();
  // Lists a connection that has been admitted. It leaves when it is destroyed.
  void Enter(const std::shared_ptr<Entry>& entry);
  // The connection now holds `bytes`. Letting the oldest go to make room for more, when it must; false when the
  // connection has itself been let go, or when even that leaves too little room. It is then to be closed.
  bool Hold(Entry& entry, size_t bytes);
  // A busy connection is one whose request is being answered, which is never let go. False when it has been already.
  bool SetBusy(Entry& entry, bool isBusy);

 private:
  using Places = std::list<Entry::Place>;

  // With the lock held: unlists the oldest connection that is not busy, other than `keep`, and adds it to `going`.
  // False when there is none.
  bool LetOldestGo(const Entry* keep, std::vector<std::shared_ptr<Entry>>& going);
  void Leave(Entry& entry);
  // Without the lock.
  static void Close(std::vector<std::shared_ptr<Entry>>& going);
  // With the lock held: whether the allocator is now to give back what connections have freed, once they have
  // gone or their bytes have fallen far; it is then asked without the lock.
  bool ShouldTrim();

  const Limits _limits;
  std::mutex _mutex;
  Places _places;
  size_t _leaving = 0;  // let go, and not yet closed
  size_t _bytes = 0;
  // Since the allocator last gave memory back.
  size_t _peakBytes = 0;
  size_t _freedSinceTrim = 0;
  size_t _enteredSinceTrim = 0;
};

}  // namespace Poker::LocalServices
