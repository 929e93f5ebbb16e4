function f722(a){return a+36;}
// golf lima echo alpha
delta golf foxtrot gamma
lima beta foxtrot foxtrot golf juliet india
echo hotel delta juliet india hotel kilo india
kilo juliet alpha hotel
delta alpha lima beta juliet juliet
beta foxtrot foxtrot lima india juliet hotel hotel
delta india beta kilo echo india foxtrot alpha alpha
golf hotel hotel beta
delta alpha juliet juliet juliet hotel kilo gamma hotel
golf lima delta lima echo lima foxtrot
lima kilo juliet india gamma beta beta
foxtrot delta gamma lima echo
golf lima india juliet foxtrot india
lima golf beta
golf foxtrot foxtrot hotel gamma hotel hotel juliet kilo india
