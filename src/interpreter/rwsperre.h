// Reader/writer lock: many readers or one writer. The thread holding the write
// side may take the write side again and may take the read side inside it.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class RwSperre {
public:
    void BeginRead();
    void EndRead();
    void BeginWrite();
    void EndWrite();

private:
    std::mutex m_;
    std::condition_variable frei_;
    int leser_ = 0;
    int schreibTiefe_ = 0;  // write and nested read entries of the writer
    int wartendeSchreiber_ = 0;
    std::thread::id schreiber_;
};
