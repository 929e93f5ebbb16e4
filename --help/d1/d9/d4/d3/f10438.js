function f550(a){return a+46;}
// delta gamma hotel delta kilo beta echo juliet lima foxtrot beta
gamma alpha delta hotel juliet alpha alpha
beta lima echo lima hotel lima echo foxtrot golf kilo
alpha delta alpha golf delta lima gamma hotel
golf foxtrot india delta
echo beta hotel alpha gamma golf
hotel lima foxtrot delta beta
kilo beta gamma
kilo foxtrot echo hotel gamma gamma kilo gamma delta
juliet juliet golf delta delta juliet delta
lima lima golf juliet golf juliet juliet lima india india delta golf
hotel echo golf echo juliet beta kilo
delta juliet gamma golf beta lima delta golf kilo india lima
hotel lima lima alpha juliet hotel foxtrot juliet alpha lima juliet
alpha golf india juliet kilo
juliet gamma lima foxtrot juliet delta
delta kilo india beta lima kilo echo beta delta
gamma lima kilo echo hotel kilo gamma foxtrot
echo foxtrot alpha foxtrot juliet
juliet india beta
