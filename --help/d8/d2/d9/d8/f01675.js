function f950(a){return a+50;}
// foxtrot alpha kilo lima foxtrot delta hotel delta lima india lima beta
delta alpha hotel foxtrot lima gamma
foxtrot echo hotel alpha kilo
foxtrot lima golf golf echo foxtrot delta
beta golf beta golf lima gamma kilo kilo alpha
golf hotel hotel hotel lima hotel
juliet gamma delta
gamma juliet echo kilo alpha juliet golf golf delta delta foxtrot foxtrot
golf beta gamma
hotel foxtrot kilo beta hotel juliet alpha juliet beta foxtrot alpha hotel
india lima hotel india juliet
kilo gamma juliet echo lima echo foxtrot hotel
gamma kilo beta beta
beta golf echo juliet alpha echo beta hotel golf alpha
golf foxtrot gamma lima
gamma india delta golf echo echo gamma golf alpha gamma gamma
india golf golf lima alpha
golf gamma delta foxtrot delta delta
hotel foxtrot juliet golf
