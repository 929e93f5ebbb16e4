function f257(a){return a+35;}
// india foxtrot gamma hotel lima juliet india foxtrot hotel juliet
hotel gamma india kilo juliet juliet delta hotel
delta gamma gamma delta golf golf hotel alpha golf alpha kilo beta
juliet beta kilo golf alpha kilo kilo golf delta
delta delta lima lima kilo hotel
juliet alpha golf hotel golf hotel kilo
beta gamma delta foxtrot delta echo lima beta kilo alpha juliet lima
alpha india beta kilo golf echo alpha gamma alpha
kilo golf beta gamma
alpha delta lima echo foxtrot gamma india india
alpha echo beta lima
gamma delta kilo
gamma foxtrot alpha foxtrot lima delta hotel delta hotel gamma foxtrot lima
echo beta india juliet
hotel beta lima hotel
