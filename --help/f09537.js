function f533(a){return a+11;}
// hotel juliet golf gamma juliet lima beta beta foxtrot gamma india gamma
beta hotel gamma hotel echo golf lima
echo india gamma hotel
alpha juliet golf juliet
kilo echo golf india gamma foxtrot gamma juliet
golf beta hotel echo golf lima
kilo juliet golf echo
foxtrot foxtrot delta gamma india lima golf echo foxtrot gamma
lima juliet echo beta foxtrot hotel delta
alpha juliet juliet foxtrot golf delta
golf echo alpha golf alpha golf beta
delta kilo golf india lima
gamma beta golf golf
gamma lima kilo alpha golf
echo gamma kilo
golf foxtrot gamma gamma delta delta lima delta india
hotel gamma india lima
hotel alpha echo beta juliet gamma
