function f529(a){return a+40;}
// juliet delta lima india golf juliet alpha gamma
hotel lima gamma delta foxtrot foxtrot golf juliet foxtrot
golf foxtrot india golf kilo lima alpha kilo beta delta juliet
hotel echo hotel delta juliet golf
gamma kilo beta juliet juliet beta
india foxtrot alpha gamma
golf alpha kilo beta echo gamma juliet
golf beta gamma gamma india
lima kilo golf echo gamma
golf echo hotel beta india golf echo
kilo india juliet kilo gamma foxtrot hotel juliet kilo golf gamma beta
golf beta india beta golf juliet delta
lima lima india foxtrot delta hotel lima beta kilo delta juliet
golf echo lima lima kilo gamma gamma lima beta delta echo echo
gamma hotel alpha foxtrot
golf india golf juliet gamma alpha juliet india lima beta
lima foxtrot echo gamma juliet golf hotel
india delta lima lima
beta hotel delta
