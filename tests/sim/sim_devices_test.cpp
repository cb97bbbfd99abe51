// The simulated devices, driven through TFT232 alone, as the program's link would drive them.
#include "sim/sim_devices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "link/ft232.h"
#include "platform/clock.h"
#include "sim/sim_device.h"

namespace sim {
namespace {

class SimDevices : public ::testing::Test {
 protected:
  template <typename Device, typename... Args>
  std::shared_ptr<Device> Plug(Args&&... args) {
    auto device = std::make_shared<Device>(std::forward<Args>(args)...);
    env.Bus().Attach(device);
    link = std::make_unique<TFT232>(kCableSerial);
    return device;
  }

  // Writes byte by byte with the protocol's 2 ms pause; false once a byte is not written.
  bool Send(const std::string& bytes) {
    for (char c : bytes) {
      if (!link->WriteByte(static_cast<uint8_t>(c))) return false;
      platform::CurrentClock().Sleep(2);
    }
    return true;
  }

  // Waits (virtually) until `count` bytes wait or `limitMs` passed, then reads what waits.
  std::string Collect(size_t count, int limitMs = 1000) {
    for (int ms = 0; ms < limitMs && link->RxQueueCount() < static_cast<int32_t>(count); ++ms) {
      platform::CurrentClock().Sleep(1);
    }
    std::string text;
    uint8_t byte = 0;
    while (link->RxQueueCount() > 0 && link->ReadByte(byte)) text.push_back(static_cast<char>(byte));
    return text;
  }

  // Sends 'W','P' and then `elements`, one per reply, as the program does; returns the replies.
  std::string Write(const std::string& elements) {
    std::string replies;
    if (!Send("WP")) return replies;
    for (char element : elements) {
      if (!Send(std::string(1, element))) break;
      const std::string reply = Collect(1, 50);
      replies += reply;
      if (reply != "D") break;
    }
    return replies;
  }

  SimEnvironment env;
  std::unique_ptr<TFT232> link;
};

std::string Pattern(size_t size, int seed) {
  std::string s(size, '\0');
  for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 7 + seed) & 0xFF);
  return s;
}

TEST_F(SimDevices, OlderAlarmIdentifiesItselfInThirteenBytes) {
  auto alarm = Plug<SimAlarm>();
  alarm->Ident().version = 37;
  alarm->Ident().serial = 0x0102;
  ASSERT_TRUE(Send("V"));
  const std::string reply = Collect(13);
  ASSERT_EQ(reply.size(), 13u);
  EXPECT_EQ(reply[0], 'V');
  EXPECT_EQ(reply[1], 37);
  EXPECT_EQ(reply.substr(2, 8), std::string("I\x05J\x01H\x03" "D\x02"));
  EXPECT_EQ(reply.substr(10), std::string("C\x01\x02"));
  ASSERT_TRUE(Send("v"));
  EXPECT_EQ(Collect(1, 100), "");  // the older one does not know 'v'
}

TEST_F(SimDevices, NewerAlarmAsksForVAndAnswersItInThirtyFourBytes) {
  auto alarm = Plug<SimAlarm>(SimAlarm::Generation::Newer);
  ASSERT_TRUE(Send("V"));
  const std::string older = Collect(13);
  ASSERT_EQ(older.size(), 13u);
  EXPECT_EQ(older[1], 99);

  alarm->Ident().major = 0x12;
  alarm->Ident().minor = 0x05;
  alarm->Ident().longSerial = 0x80030102;
  alarm->Ident().statusPairs = {{{'M', 135}, {'Y', 120}, {'P', 5}}};
  ASSERT_TRUE(Send("v"));
  const std::string reply = Collect(34);
  ASSERT_EQ(reply.size(), 34u);
  EXPECT_EQ(reply.substr(0, 3), "v\x12\x05");
  EXPECT_EQ(reply[11], 'C');
  // Bits 8-15, 0-7, 24-31, 16-23 of the serial number.
  EXPECT_EQ(reply.substr(12, 4), std::string("\x01\x02\x80\x03"));
  EXPECT_EQ(static_cast<uint8_t>(reply[27]), alarm->Ident().ident4);
  EXPECT_EQ(reply.substr(28), std::string("M\x87Y\x78P\x05"));
}

TEST_F(SimDevices, KindLetters) {
  struct Case {
    std::shared_ptr<SimParameterDevice> device;
    char letter;
  } cases[] = {{std::make_shared<SimOption>(), 'B'},
               {std::make_shared<SimSwitch>(), 'Z'},
               {std::make_shared<SimVoiceModule>(), 'L'}};
  for (const Case& c : cases) {
    env.Bus().Attach(c.device);
    link = std::make_unique<TFT232>(kCableSerial);
    ASSERT_TRUE(Send("V"));
    const std::string reply = Collect(13);
    ASSERT_EQ(reply.size(), 13u) << c.letter;
    EXPECT_EQ(reply[0], c.letter);
    link.reset();
    env.Bus().Detach(kCableSerial);
  }
}

TEST_F(SimDevices, ReadSendsTheWholeBlockAtLinePace) {
  struct Case {
    std::shared_ptr<SimParameterDevice> device;
    size_t size;
  } cases[] = {{std::make_shared<SimAlarm>(), 256},
               {std::make_shared<SimAlarm>(SimAlarm::Generation::Newer), 436},
               {std::make_shared<SimOption>(), 23},
               {std::make_shared<SimSwitch>(), 8}};
  for (const Case& c : cases) {
    c.device->SetImage(Pattern(c.size, 3));
    env.Bus().Attach(c.device);
    link = std::make_unique<TFT232>(kCableSerial);
    ASSERT_TRUE(Send("RP"));
    // Not all at once: 9600 Bd is about one byte per millisecond.
    platform::CurrentClock().Sleep(static_cast<int>(c.size * kByteTimeMs / 2));
    EXPECT_LT(link->RxQueueCount(), static_cast<int32_t>(c.size));
    EXPECT_EQ(Collect(c.size), c.device->Image()) << c.size;
    link.reset();
    env.Bus().Detach(kCableSerial);
  }
}

TEST_F(SimDevices, WriteTakesOneElementPerReplyAndEndsWithZ) {
  struct Case {
    std::shared_ptr<SimParameterDevice> device;
    size_t elements, size;
  } cases[] = {{std::make_shared<SimAlarm>(), 255, 256},
               {std::make_shared<SimAlarm>(SimAlarm::Generation::Newer), 436, 436},
               {std::make_shared<SimOption>(), 23, 23},
               {std::make_shared<SimSwitch>(), 8, 8}};
  for (const Case& c : cases) {
    const std::string before = c.device->Image();
    env.Bus().Attach(c.device);
    link = std::make_unique<TFT232>(kCableSerial);
    const std::string elements = Pattern(c.elements, 11);
    const std::string replies = Write(elements);
    EXPECT_EQ(replies, std::string(c.elements - 1, 'D') + "Z") << c.size;
    EXPECT_TRUE(c.device->WriteCompleted());
    EXPECT_EQ(c.device->Written(), elements);
    // Items past the elements written (item 256 of the older image) stay as they were.
    EXPECT_EQ(c.device->Image(), elements + before.substr(c.elements)) << c.size;
    link.reset();
    env.Bus().Detach(kCableSerial);
  }
}

TEST_F(SimDevices, VoiceModuleHasNoBlock) {
  Plug<SimVoiceModule>();
  ASSERT_TRUE(Send("RP"));
  EXPECT_EQ(Collect(1, 200), "");
}

TEST_F(SimDevices, SilentDeviceNeverAnswers) {
  auto alarm = Plug<SimAlarm>();
  alarm->Fault().silent = true;
  ASSERT_TRUE(Send("V"));
  ASSERT_TRUE(Send("RP"));
  EXPECT_EQ(Collect(1, 500), "");
}

TEST_F(SimDevices, ShortReplyLosesItsTail) {
  auto alarm = Plug<SimAlarm>();
  alarm->Fault().shortBy = 3;
  ASSERT_TRUE(Send("RP"));
  EXPECT_EQ(Collect(256, 500), alarm->Image().substr(0, 253));
}

TEST_F(SimDevices, WrongMarkerIsJustAnImageWithoutIt) {
  auto alarm = Plug<SimAlarm>();
  EXPECT_EQ(alarm->Item(16), 85);
  alarm->SetItem(16, 84);
  ASSERT_TRUE(Send("RP"));
  EXPECT_EQ(static_cast<uint8_t>(Collect(256)[15]), 84);
}

TEST_F(SimDevices, GarbageInsteadOfTheReply) {
  auto alarm = Plug<SimAlarm>();
  alarm->Fault().garbage = true;
  ASSERT_TRUE(Send("RP"));
  const std::string reply = Collect(256);
  EXPECT_EQ(reply.size(), 256u);
  EXPECT_NE(reply, alarm->Image());
}

TEST_F(SimDevices, ErrorAtAnElementEndsTheWrite) {
  auto option = Plug<SimOption>();
  option->Fault().errorAtElement = 5;
  EXPECT_EQ(Write(Pattern(23, 1)), "DDDDE");
  EXPECT_FALSE(option->WriteCompleted());
  // The device is idle again and answers a read.
  ASSERT_TRUE(Send("RP"));
  EXPECT_EQ(Collect(23).size(), 23u);
}

TEST_F(SimDevices, CablePulledMidTransfer) {
  auto alarm = Plug<SimAlarm>();
  alarm->Fault().pullAfter = 2 + 10;  // 'W', 'P' and ten elements: the tenth write fails
  EXPECT_EQ(Write(Pattern(255, 1)), std::string(9, 'D'));
  EXPECT_EQ(alarm->Written().size(), 9u);
  EXPECT_TRUE(alarm->Pulled());
  EXPECT_FALSE(link->WriteByte(1));
  EXPECT_EQ(link->RxQueueCount(), 0);
}

// A write cut part-way changes nothing stored, but the device takes whatever comes next as the
// missing elements (an identification request too) and stores the block at the last one;
// switching it off and on drops the unfinished write.
TEST_F(SimDevices, AnInterruptedWriteStoresNothingUntilItsLastElementCameFromAnywhere) {
  auto option = Plug<SimOption>();
  const std::string before = option->Image();
  option->Fault().muteAtElement = 20;
  EXPECT_EQ(Write(Pattern(23, 1)), std::string(19, 'D'));  // element 20 got no reply
  EXPECT_TRUE(option->InWrite());
  EXPECT_EQ(option->Image(), before);
  ASSERT_TRUE(Send("VVV"));
  EXPECT_EQ(Collect(1, 100), "");  // still mute
  EXPECT_FALSE(option->InWrite());
  EXPECT_EQ(option->Image(), Pattern(20, 1) + "VVV");

  option->Fault().garbleAtElement = 2;
  EXPECT_EQ(Write(Pattern(23, 5)), "");  // mute until switched off and on
  option->PowerCycle();
  EXPECT_FALSE(option->InWrite());
  ASSERT_TRUE(Send("V"));
  EXPECT_EQ(Collect(13).size(), 13u);
  option->Fault().garbleAtElement = 2;
  EXPECT_EQ(Write(Pattern(23, 5)), "D" + std::string(1, static_cast<char>('D' ^ 0x80)));
  EXPECT_TRUE(option->InWrite());
  option->PowerCycle();
  EXPECT_EQ(Write(Pattern(23, 9)), std::string(22, 'D') + "Z");
  EXPECT_EQ(option->Image(), Pattern(23, 9));
}

}  // namespace
}  // namespace sim
