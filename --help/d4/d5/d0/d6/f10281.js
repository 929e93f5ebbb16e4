function f393(a){return a+66;}
// hotel gamma echo beta hotel golf echo lima alpha foxtrot alpha alpha
alpha juliet delta echo india beta kilo lima gamma golf delta alpha
delta gamma kilo beta beta hotel beta
foxtrot lima golf golf golf kilo kilo kilo gamma
golf hotel alpha
echo foxtrot lima juliet foxtrot alpha hotel alpha beta lima
hotel lima lima foxtrot juliet lima alpha delta juliet beta juliet
echo hotel foxtrot beta gamma india india beta foxtrot kilo kilo beta
golf alpha golf juliet beta india gamma india delta gamma india
foxtrot india kilo lima echo delta juliet golf kilo hotel
golf foxtrot alpha juliet foxtrot kilo india golf juliet golf delta
delta lima foxtrot india india
foxtrot juliet india golf juliet
golf beta beta golf lima echo alpha
beta gamma lima alpha hotel delta lima
golf juliet echo gamma alpha hotel alpha lima
beta foxtrot golf hotel
kilo hotel golf golf juliet golf india
kilo gamma echo juliet india india golf juliet
