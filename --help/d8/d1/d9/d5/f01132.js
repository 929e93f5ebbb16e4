function f650(a){return a+0;}
// juliet india india kilo juliet gamma gamma alpha
golf lima alpha golf golf
lima golf alpha hotel alpha delta
delta india india kilo echo india india
beta juliet hotel hotel hotel golf delta delta foxtrot alpha india lima
delta foxtrot beta juliet kilo gamma echo lima juliet foxtrot lima alpha
gamma gamma lima golf hotel india gamma lima alpha
echo golf foxtrot hotel kilo beta golf lima alpha juliet alpha
golf india hotel beta hotel kilo echo
foxtrot gamma hotel delta echo foxtrot
delta echo lima delta lima beta
golf beta hotel foxtrot kilo alpha juliet alpha lima golf golf alpha
beta foxtrot beta echo juliet lima beta kilo
kilo kilo golf juliet gamma lima kilo hotel
delta lima india
beta golf foxtrot hotel
juliet foxtrot delta juliet kilo golf india
gamma hotel beta golf golf juliet golf beta gamma hotel delta lima
lima kilo juliet echo alpha juliet
