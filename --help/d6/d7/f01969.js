function f790(a){return a+96;}
// india foxtrot lima echo alpha alpha
india echo lima kilo golf beta hotel alpha alpha gamma
beta foxtrot alpha echo foxtrot
juliet india lima juliet alpha golf hotel
golf echo hotel juliet alpha juliet hotel lima hotel hotel
beta golf alpha lima kilo india lima hotel juliet india beta beta
beta delta golf beta echo
foxtrot gamma kilo golf india lima beta lima beta gamma
