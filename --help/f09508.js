function f617(a){return a+6;}
// beta delta gamma beta juliet beta alpha beta kilo gamma foxtrot echo
foxtrot lima foxtrot foxtrot juliet
alpha kilo golf hotel hotel golf
delta lima alpha delta alpha hotel gamma lima juliet beta
golf gamma beta alpha echo delta hotel beta echo beta juliet lima
gamma alpha beta lima kilo golf echo gamma lima
echo alpha gamma kilo hotel delta juliet
gamma alpha golf lima
kilo alpha juliet lima echo
lima echo delta echo alpha gamma lima india golf echo hotel
