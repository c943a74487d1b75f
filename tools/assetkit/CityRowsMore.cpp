/*
 * Supplies cities 13 to 24, Vancouver to Beijing, with landmarks 49 to 96. The rows have the same
 * layout as the first half and reach the catalogue through secondHalf(), which it reads after the
 * first. Numbering therefore continues from the length of the other table, not from anything
 * written here. The landmark kinds run in enumerator order from LionsGateBridge to BirdsNest,
 * which keeps landmark numbers and enumerator values in step.
 */
#include "assetkit/CityRows.h"

namespace assetkit {

namespace {
using K = LandmarkKind;

// The array may share its name with the one of the first half because both sit in unnamed
// namespaces. Texts are not unique: the Capitol and the Reichstag have the same Korean and Chinese
// names, so tell landmarks apart by kind or number. A name that is the same in several languages
// is written out each time, since an empty part stays empty and nothing falls back to English.
// Colours are opaque RGB: Vancouver's 0x6FC0F0 becomes 111, 192 and 240 over 255, and bits above
// the lowest 24 are ignored.
const CityRow kRows[] = {
    {"ca",
     "Vancouver|Vancouver|Vancouver|Vancouver|Vancouver|밴쿠버|バンクーバー|温哥华",
     0x6FC0F0,
     0xD9F2FF,
     0x6FB85A,
     0x2EC4B6,
     0xA9C4D6,
     0xD6E2EA,
     0x9CC9A8,
     {K::LionsGateBridge, K::StanleyParkTotems, K::CanadaPlace, K::HarbourCentre},
     {0x6E8B3D, 0xC0392B, 0xF4F4F4, 0xC9D3DC},
     {"Lions Gate Bridge|Lions Gate Bridge|Pont Lions Gate|Puente Lions Gate|Ponte Lions "
      "Gate|라이언스 게이트 브리지|ライオンズゲート橋|狮门大桥",
      "Stanley Park Totems|Totempfähle im Stanley Park|Totems du parc Stanley|Tótems del "
      "parque Stanley|Totens do Parque Stanley|스탠리 공원 토템|スタンレー・パークのトーテム|"
      "斯坦利公园图腾柱",
      "Canada Place|Canada Place|Place du Canada|Canada Place|Canada Place|캐나다 플레이스|"
      "カナダ・プレイス|加拿大广场",
      "Harbour Centre|Harbour Centre|Harbour Centre|Harbour Centre|Harbour Centre|하버 센터|"
      "ハーバー・センター|海港中心"}},
    {"us",
     "Washington|Washington|Washington|Washington|Washington|워싱턴|ワシントン|华盛顿",
     0x76BFFF,
     0xEAF6FF,
     0x86C65E,
     0x2F7DE1,
     0xE9E4D8,
     0xC9D6E3,
     0xD8C3A0,
     {K::Capitol, K::WashingtonMonument, K::LincolnMemorial, K::WhiteHouse},
     {0xF2F0EA, 0xEDE8DC, 0xE6E0D2, 0xFFFFFF},
     {"Capitol|Kapitol|Capitole|Capitolio|Capitólio|국회의사당|アメリカ合衆国議会議事堂|国会大厦",
      "Washington Monument|Washington Monument|Monument de Washington|Monumento a "
      "Washington|Monumento a Washington|워싱턴 기념탑|ワシントン記念塔|华盛顿纪念碑",
      "Lincoln Memorial|Lincoln Memorial|Mémorial de Lincoln|Monumento a Lincoln|Memorial "
      "Lincoln|링컨 기념관|リンカーン記念堂|林肯纪念堂",
      "White House|Weißes Haus|Maison-Blanche|Casa Blanca|Casa Branca|백악관|ホワイトハウス|白宫"}},
    {"de",
     "Berlin|Berlin|Berlin|Berlín|Berlim|베를린|ベルリン|柏林",
     0x8FC3F0,
     0xF2ECE0,
     0x84BF5C,
     0xFFC83D,
     0xD9CBB5,
     0xB8C6D3,
     0xE3B98A,
     {K::BrandenburgGate, K::BerlinTvTower, K::Reichstag, K::BerlinCathedral},
     {0xE0CFA6, 0xC9D1DA, 0xB7C7D3, 0x6F9A87},
     {"Brandenburg Gate|Brandenburger Tor|Porte de Brandebourg|Puerta de Brandeburgo|Portão de "
      "Brandemburgo|브란덴부르크 문|ブランデンブルク門|勃兰登堡门",
      "TV Tower|Fernsehturm|Tour de télévision|Torre de televisión|Torre de televisão|베를린 "
      "텔레비전 탑|ベルリンテレビ塔|柏林电视塔",
      "Reichstag|Reichstag|Reichstag|Reichstag|Reichstag|국회의사당|ドイツ国会議事堂|国会大厦",
      "Berlin Cathedral|Berliner Dom|Cathédrale de Berlin|Catedral de Berlín|Catedral de "
      "Berlim|베를린 대성당|ベルリン大聖堂|柏林大教堂"}},
    {"ae",
     "Dubai|Dubai|Dubaï|Dubái|Dubai|두바이|ドバイ|迪拜",
     0x6CC4FF,
     0xFFE7B8,
     0xF0D08C,
     0xFFB400,
     0xE9D3A6,
     0xBFD8E8,
     0xF2C27A,
     {K::BurjKhalifa, K::BurjAlArab, K::DubaiFrame, K::AinDubai},
     {0xB8CDE0, 0xF4F4F4, 0xF2B83C, 0xC8D2DA},
     {"Burj Khalifa|Burj Khalifa|Burj Khalifa|Burj Khalifa|Burj Khalifa|부르즈 할리파|"
      "ブルジュ・ハリファ|哈利法塔",
      "Burj Al Arab|Burj al Arab|Burj Al Arab|Burj Al Arab|Burj Al Arab|부르즈 알 아랍|"
      "ブルジュ・アル・アラブ|阿拉伯塔",
      "Dubai Frame|Dubai Frame|Cadre de Dubaï|Marco de Dubái|Moldura de Dubai|두바이 프레임|"
      "ドバイ・フレーム|迪拜之框",
      "Ain Dubai|Ain Dubai|Ain Dubaï|Ain Dubái|Ain Dubai|아인 두바이|アイン・ドバイ|迪拜之眼"}},
    {"th",
     "Bangkok|Bangkok|Bangkok|Bangkok|Banguecoque|방콕|バンコク|曼谷",
     0x5FC2FF,
     0xFFE2B0,
     0x7EC25A,
     0xFFB400,
     0xF2C98A,
     0xE89A6B,
     0xF7E2A8,
     {K::GrandPalace, K::WatArun, K::DemocracyMonument, K::GiantSwing},
     {0xF2B83C, 0xE8D8B0, 0xD9C49A, 0xC0392B},
     {"Grand Palace|Großer Palast|Grand Palais|Gran Palacio|Grande Palácio|왕궁|王宮|大皇宫",
      "Wat Arun|Wat Arun|Wat Arun|Wat Arun|Wat Arun|왓 아룬|ワット・アルン|郑王庙",
      "Democracy Monument|Demokratiedenkmal|Monument de la Démocratie|Monumento a la "
      "Democracia|Monumento à Democracia|민주기념탑|民主記念塔|民主纪念碑",
      "Giant Swing|Riesenschaukel|Balançoire géante|Columpio Gigante|Balanço Gigante|"
      "자이언트 스윙|サオチンチャー|大秋千"}},
    {"it",
     "Rome|Rom|Rome|Roma|Roma|로마|ローマ|罗马",
     0x7DC6FF,
     0xFFEBCC,
     0x9CC466,
     0xE8474C,
     0xF2C58B,
     0xE0A070,
     0xF4DDB0,
     {K::Colosseum, K::Trevi, K::Pantheon, K::StPeters},
     {0xD9B98C, 0x8FD0E8, 0xCDBFA6, 0xE6DCC8},
     {"Colosseum|Kolosseum|Colisée|Coliseo|Coliseu|콜로세움|コロッセオ|罗马斗兽场",
      "Trevi Fountain|Trevi-Brunnen|Fontaine de Trevi|Fontana de Trevi|Fontana di Trevi|트레비 "
      "분수|トレビの泉|特雷维喷泉",
      "Pantheon|Pantheon|Panthéon|Panteón|Panteão|판테온|パンテオン|万神殿",
      "St. Peter's Basilica|Petersdom|Basilique Saint-Pierre|Basílica de San Pedro|Basílica de "
      "São Pedro|성 베드로 대성당|サン・ピエトロ大聖堂|圣彼得大教堂"}},
    {"br",
     "Rio de Janeiro|Rio de Janeiro|Rio de Janeiro|Río de Janeiro|Rio de Janeiro|리우데자네이루|"
     "リオデジャネイロ|里约热内卢",
     0x4FBFFF,
     0xFFF3C0,
     0x6CC24A,
     0x6CC24A,
     0xF2D08F,
     0xF7B267,
     0xBFE6C8,
     {K::ChristTheRedeemer, K::Sugarloaf, K::Maracana, K::CopacabanaFort},
     {0xE9E6DC, 0x5E8C4A, 0xC9D3DC, 0xF4F4F4},
     {"Christ the Redeemer|Cristo Redentor|Christ Rédempteur|Cristo Redentor|Cristo "
      "Redentor|구세주 그리스도상|コルコバードのキリスト像|救世基督像",
      "Sugarloaf Mountain|Zuckerhut|Pain de Sucre|Pan de Azúcar|Pão de Açúcar|팡지아수카르 산|"
      "ポン・ジ・アスーカル|面包山",
      "Maracanã Stadium|Maracanã-Stadion|Stade Maracanã|Estadio Maracaná|Estádio do "
      "Maracanã|마라카낭 경기장|マラカナン・スタジアム|马拉卡纳体育场",
      "Copacabana Fort|Fort Copacabana|Fort de Copacabana|Fuerte de Copacabana|Forte de "
      "Copacabana|코파카바나 요새|コパカバーナ要塞|科帕卡巴纳堡"}},
    {"vn",
     "Hanoi|Hanoi|Hanoï|Hanói|Hanói|하노이|ハノイ|河内",
     0x72C4F5,
     0xFFEFD0,
     0x7CC25A,
     0xE8474C,
     0xF2D59A,
     0xE8B07C,
     0xC9E3B8,
     {K::OnePillarPagoda, K::TurtleTower, K::HanoiOpera, K::LongBienBridge},
     {0x9C5A3C, 0xC9B38E, 0xF2E2B8, 0x7D6A5A},
     {"One Pillar Pagoda|Einsäulenpagode|Pagode au Pilier unique|Pagoda del Pilar Único|Pagode "
      "do Pilar Único|일주사|一柱寺|独柱寺",
      "Turtle Tower|Schildkrötenturm|Tour de la Tortue|Torre de la Tortuga|Torre da "
      "Tartaruga|거북탑|亀の塔|龟塔",
      "Hanoi Opera House|Opernhaus Hanoi|Opéra de Hanoï|Ópera de Hanói|Ópera de Hanói|하노이 "
      "오페라 하우스|ハノイ大劇場|河内大剧院",
      "Long Bien Bridge|Long-Bien-Brücke|Pont Long Biên|Puente Long Bien|Ponte Long Bien|롱비엔 "
      "다리|ロンビエン橋|龙编桥"}},
    {"us",
     "Chicago|Chicago|Chicago|Chicago|Chicago|시카고|シカゴ|芝加哥",
     0x6FB8F0,
     0xDDEFFF,
     0x7FBF5C,
     0xE8474C,
     0x9FB0C2,
     0xC9A27E,
     0xD5DCE3,
     {K::WillisTower, K::CloudGate, K::NavyPierWheel, K::BuckinghamFountain},
     {0x4A5668, 0xC0C8D2, 0xE8474C, 0xE0CDA8},
     {"Willis Tower|Willis Tower|Willis Tower|Torre Willis|Willis Tower|윌리스 타워|"
      "ウィリス・タワー|威利斯大厦",
      "Cloud Gate|Cloud Gate|Cloud Gate|Cloud Gate|Cloud Gate|클라우드 게이트|クラウド・ゲート|"
      "云门",
      "Navy Pier Wheel|Riesenrad am Navy Pier|Grande roue de Navy Pier|Noria de Navy Pier|Roda "
      "gigante do Navy Pier|네이비 피어 대관람차|ネイビーピアの観覧車|海军码头摩天轮",
      "Buckingham Fountain|Buckingham-Brunnen|Fontaine Buckingham|Fuente de Buckingham|Fonte "
      "Buckingham|버킹엄 분수|バッキンガム噴水|白金汉喷泉"}},
    {"ch",
     "Lucerne|Luzern|Lucerne|Lucerna|Lucerna|루체른|ルツェルン|卢塞恩",
     0x88C8FF,
     0xEAF6FF,
     0x7CC25A,
     0xE8474C,
     0xF2DDBA,
     0xD9A07C,
     0xE9E4D8,
     {K::ChapelBridge, K::LionMonument, K::Pilatus, K::WaterTower},
     {0x9C6B4A, 0xC9BFA6, 0x7A8FA6, 0xB08A6A},
     {"Chapel Bridge|Kapellbrücke|Pont de la Chapelle|Puente de la Capilla|Ponte da "
      "Capela|카펠교|カペル橋|卡佩尔廊桥",
      "Lion Monument|Löwendenkmal|Monument du Lion|Monumento al León|Monumento ao Leão|빈사의 "
      "사자상|ライオン記念碑|狮子纪念碑",
      "Mount Pilatus|Pilatus|Mont Pilate|Monte Pilatus|Monte Pilatus|필라투스 산|ピラトゥス山|"
      "皮拉图斯山",
      "Water Tower|Wasserturm|Tour d'eau|Torre del Agua|Torre da Água|바서투름|ヴァッサートゥルム|"
      "水塔"}},
    {"pt",
     "Lisbon|Lissabon|Lisbonne|Lisboa|Lisboa|리스본|リスボン|里斯本",
     0x5EC0FF,
     0xFFEFD0,
     0xE3C98F,
     0xFFC83D,
     0xF2C8A0,
     0xF7E0A8,
     0xB9D9E8,
     {K::BelemTower, K::TagusBridge, K::Jeronimos, K::SantaJustaLift},
     {0xE6D8B8, 0xD9472B, 0xE9DCC0, 0x8C7A6A},
     {"Belém Tower|Turm von Belém|Tour de Belém|Torre de Belém|Torre de Belém|벨렝 탑|ベレンの塔|"
      "贝伦塔",
      "25 de Abril Bridge|Brücke des 25. April|Pont du 25-Avril|Puente 25 de Abril|Ponte 25 de "
      "Abril|4월 25일 다리|4月25日橋|四二五大桥",
      "Jerónimos Monastery|Hieronymitenkloster|Monastère des Hiéronymites|Monasterio de los "
      "Jerónimos|Mosteiro dos Jerónimos|제로니무스 수도원|ジェロニモス修道院|热罗尼莫斯修道院",
      "Santa Justa Lift|Elevador de Santa Justa|Ascenseur de Santa Justa|Elevador de Santa "
      "Justa|Elevador de Santa Justa|산타 주스타 엘리베이터|サンタ・ジュスタのエレベーター|"
      "圣胡斯塔升降机"}},
    {"cn",
     "Beijing|Peking|Pékin|Pekín|Pequim|베이징|北京|北京",
     0x86C4F0,
     0xFFE6C8,
     0x8CC25E,
     0xE8474C,
     0xE8C08A,
     0xD9886A,
     0xF2DDB0,
     {K::GreatWall, K::TempleOfHeaven, K::ForbiddenCity, K::BirdsNest},
     {0xB9A07A, 0x3F7FBF, 0xD9472B, 0xB0B8C2},
     {"Great Wall|Chinesische Mauer|Grande Muraille|Gran Muralla|Grande Muralha|만리장성|"
      "万里の長城|长城",
      "Temple of Heaven|Himmelstempel|Temple du Ciel|Templo del Cielo|Templo do Céu|천단|天壇|"
      "天坛",
      "Forbidden City|Verbotene Stadt|Cité interdite|Ciudad Prohibida|Cidade Proibida|자금성|"
      "紫禁城|紫禁城",
      "Bird's Nest Stadium|Vogelnest-Stadion|Stade du Nid d'oiseau|Estadio Nido de Pájaro|"
      "Estádio Ninho de Pássaro|베이징 국가체육장|北京国家体育場|鸟巢"}},
};
}  // namespace

// A row appended here leaves existing numbers alone: it becomes city 25 with landmarks 97 to 100.
// Its four kinds then belong just before Count in LandmarkKind, in the same order, to keep number
// and value in step. Removing or swapping rows does renumber cities, along with anything stored
// under the old numbers. The rows hold just literals and enumerators, so they are ready before any
// code runs and can be read from another file's static initialiser.
std::span<const CityRow> CityRows::secondHalf() {
    return kRows;
}

}  // namespace assetkit
