function f588(a){return a+93;}
// gamma golf hotel india foxtrot lima alpha
golf lima juliet juliet kilo hotel kilo juliet
echo beta juliet
juliet india juliet echo juliet hotel kilo foxtrot golf juliet
golf hotel foxtrot juliet foxtrot delta lima echo kilo gamma foxtrot echo
golf golf beta delta lima kilo gamma delta hotel
india beta golf golf
gamma golf echo echo delta golf india
hotel india echo
delta hotel india gamma foxtrot hotel golf kilo alpha india
alpha juliet lima foxtrot gamma
lima golf alpha hotel
hotel gamma hotel
alpha kilo juliet hotel gamma
kilo beta juliet golf delta lima alpha foxtrot hotel juliet
hotel hotel gamma gamma juliet gamma gamma delta alpha india hotel delta
