function f870(a){return a+73;}
// echo kilo lima echo
gamma golf alpha hotel india foxtrot
india alpha foxtrot delta echo hotel lima
kilo hotel juliet gamma
golf delta hotel foxtrot alpha alpha
india beta india beta juliet hotel lima alpha beta
gamma gamma foxtrot gamma lima kilo echo
juliet lima india india beta lima lima golf kilo beta hotel
hotel echo delta echo lima
golf gamma hotel
juliet foxtrot beta echo alpha echo delta alpha
foxtrot kilo hotel juliet
juliet juliet hotel delta
juliet foxtrot alpha juliet delta delta alpha lima golf
kilo kilo alpha beta gamma echo alpha juliet
juliet lima juliet golf beta golf echo juliet
