// Pictures and blob fields: their cropping, their scaling and the picture's image.

#include <climits>

#include "objectmodels/lamidor/vzlamidor.idl.h"
#include "siblings/ostrel/ostrel.idl.h"
#include "tests/support/model.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

// Sets the count before any item, then puts the items by index from 0, so {0x42, 0x4D} gives a
// count of 2 with items 0 and 1.
CComPtr<IQORByteArray> Bytes(std::initializer_list<uint8_t> bytes) {
    const auto array = Create<coclass::ByteArray>();
    Require(array->put_Count(int32_t(bytes.size())));
    int32_t i = 0;
    for (const uint8_t byte : bytes) Require(array->put_Item(i++, byte));
    return array;
}

using GraphicTest = ModelTest;

// Each case runs on a picture and on a blob field, with the same numbers for both axes. The
// expected scaling is size / (original - near - far), or 0 when the original or what the cropping
// leaves of it is not positive.
TEST_F(GraphicTest, TheScalingIsTheSizeOverWhatTheCroppingLeavesOfTheOriginal) {
    struct Cropping {
        int32_t near, far;
    };
    // With 2000 over an original of 1000 cropped by 100 and 400, 500 is left and the scaling is 4.
    // A negative cropping widens the original: 3000 / (1000 + 500) is 2. A negative size keeps its
    // sign, but an original of 0 or -1000 gives 0 even where negative croppings would bring the
    // remainder above zero. In the wide cases, INT_MAX + 1 is 2^31, and 2^30 over that is 0.5; two
    // croppings of INT_MAX leave a negative remainder, which 32-bit wrapping would turn into 1002.
    const struct {
        int32_t size, original;
        std::optional<Cropping> cropping;
        double scaling;
    } cases[] = {
        {0, 0, {}, 0.0},
        {2000, 1000, {}, 2.0},
        {2000, 1000, Cropping{100, 400}, 4.0},
        {2000, 1000, Cropping{0, 0}, 2.0},
        {2000, 1000, Cropping{500, 500}, 0.0},
        {2000, 1000, Cropping{700, 500}, 0.0},
        {3000, 1000, Cropping{-500, 0}, 2.0},
        {-2000, 1000, {}, -2.0},
        {2000, 0, Cropping{-500, -500}, 0.0},
        {2000, -1000, Cropping{-5000, 0}, 0.0},
        // Differences that 32 bits cannot hold.
        {1 << 30, INT_MAX, Cropping{0, -1}, 0.5},
        {INT_MAX, 1, Cropping{INT_MIN, INT_MIN}, double(INT_MAX) / (1.0 + 2 * 2147483648.0)},
        {1000, 1000, Cropping{INT_MAX, INT_MAX}, 0.0},
        {1000, INT_MAX, Cropping{INT_MIN, INT_MAX}, 1000.0 / 2147483648.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        for (const CLSID& clsid : {coclass::PictureObject::clsid, coclass::BlobFieldObject::clsid}) {
            CComPtr<IQORGraphicObject> graphic;
            Require(graphic.CoCreateInstance(clsid));
            Require(graphic->put_Width(c.size));
            Require(graphic->put_Height(c.size));
            Require(graphic->put_OriginalWidth(c.original));
            Require(graphic->put_OriginalHeight(c.original));
            // Without a cropping no format is put, so these cases also cover a graphic that has
            // none.
            if (c.cropping) {
                const auto format = Create<coclass::PictureFormat>();
                Require(format->put_LeftCropping(c.cropping->near));
                Require(format->put_RightCropping(c.cropping->far));
                // Near and far change places on the vertical axis; only their sum counts, so both
                // axes still expect the same scaling.
                Require(format->put_TopCropping(c.cropping->far));
                Require(format->put_BottomCropping(c.cropping->near));
                Require(graphic->put_PictureFormat(format));
            }
            // No case expects 99, so a getter that returns S_OK without writing its result fails
            // here.
            double x = 99, y = 99;
            EXPECT_EQ(graphic->get_XScaling(&x), S_OK);
            EXPECT_EQ(graphic->get_YScaling(&y), S_OK);
            EXPECT_DOUBLE_EQ(x, c.scaling);
            EXPECT_DOUBLE_EQ(y, c.scaling);
        }
    }
}

TEST_F(GraphicTest, TheScalingReadsTheCroppingButCreatesNoFormat) {
    const auto picture = Create<coclass::PictureObject>();
    Require(picture->put_Width(500));
    Require(picture->put_OriginalWidth(1000));
    Require(picture->put_Height(500));
    EXPECT_EQ(picture->get_XScaling(nullptr), E_POINTER);
    EXPECT_EQ(GetText(picture, u"XScaling"), "0.5");
    // The original height was not set, so the height of 500 has nothing to be divided by.
    EXPECT_EQ(GetText(picture, u"YScaling"), "0");
    // This has to come before the format is read as a property below, since that read hands out a
    // format object, which the picture then keeps.
    EXPECT_THAT(SaveXml(picture), HasSubstr("<PictureFormat/>"));
    EXPECT_EQ(PutProperty(picture, u"XScaling", 1.0), DISP_E_MEMBERNOTFOUND);

    const auto format = GetObject(picture, u"PictureFormat");
    EXPECT_TRUE(IsSameObject(GetObject(picture, u"PictureFormat"), format));
    Put(format, u"LeftCropping", 500);
    // The cropping set on the format that was handed out counts at once: 500 / (1000 - 500) is 1.
    EXPECT_EQ(GetText(picture, u"XScaling"), "1");
    EXPECT_THAT(SaveXml(picture),
                EndsWith("<OriginalWidth>1000</OriginalWidth><OriginalHeight>0</OriginalHeight>"
                         "<PictureType>Unknown</PictureType><PictureData/>"));
}

TEST_F(GraphicTest, APictureHoldsItsImageOnlyWhenGivenOneAndRefusesANullArgument) {
    const auto picture = Create<coclass::PictureObject>();
    CComPtr<IQORByteArray> data;
    EXPECT_EQ(picture->get_PictureData(data.Out()), S_OK);
    // Having no image is a success with a null result, not an error.
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(picture->get_PictureData(nullptr), E_INVALIDARG);
    EXPECT_EQ(picture->get_PictureType(nullptr), E_INVALIDARG);
    EXPECT_EQ(picture->get_OriginalWidth(nullptr), E_POINTER);
    EXPECT_EQ(picture->reserved19(), S_OK);

    const auto other = Create<coclass::PictureObject>();
    EXPECT_TRUE(AreEqual(picture, other));
    Require(picture->put_PictureData(Bytes({0x42, 0x4D, 0x00, 0xFF})));
    EXPECT_FALSE(AreEqual(picture, other));
    // Same length, and only the last byte differs, so equality has to look at the contents.
    Require(other->put_PictureData(Bytes({0x42, 0x4D, 0x00, 0xFE})));
    EXPECT_FALSE(AreEqual(picture, other));
    Put(picture, u"PictureType", int32_t(qzPictureTypeBitmap));

    const auto bytes = GetObject(picture, u"PictureData");
    // A shallow clone shares the byte array with its original; a deep one, the default here, gets
    // its own. Both still compare equal to it.
    const auto shallow = CloneOf(picture, VARIANT_FALSE), deep = CloneOf(picture);
    EXPECT_TRUE(IsSameObject(GetObject(shallow, u"PictureData"), bytes));
    EXPECT_FALSE(IsSameObject(GetObject(deep, u"PictureData"), bytes));
    const auto loaded = Reloaded(picture);
    for (const auto& copy : {QueryAs<IDispatch>(shallow), QueryAs<IDispatch>(deep), loaded})
        EXPECT_TRUE(AreEqual(picture, copy));
    EXPECT_THAT(SaveXml(loaded), HasSubstr("<PictureType>Bitmap</PictureType><PictureData xsi:type="));
    EXPECT_EQ(GetText(GetObject(loaded, u"PictureData"), u"Count"), "4");
}

TEST_F(GraphicTest, ABlobFieldNamesItsFieldAndIsNoPicture) {
    const auto blob = Create<coclass::BlobFieldObject>();
    const auto picture = Create<coclass::PictureObject>();
    Put(blob, u"DataSourceName", u"{Employee.Photo}");
    // The data source follows the original height directly, with no picture type or data between
    // or after them.
    EXPECT_THAT(SaveXml(blob),
                EndsWith("<OriginalHeight>0</OriginalHeight><DataSource>{Employee.Photo}</DataSource>"));
    EXPECT_TRUE(AreEqual(blob, Reloaded(blob)));
    EXPECT_FALSE(AreEqual(blob, Create<coclass::BlobFieldObject>()));

    // Copying is refused in both directions, although both classes offer the same graphic
    // interface.
    EXPECT_EQ(blob->CopyTo(picture, VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_EQ(picture->CopyTo(blob, VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_FALSE(AreEqual(blob, picture));
}

}  // namespace
