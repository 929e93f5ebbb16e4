function f663(a){return a+50;}
// foxtrot alpha alpha
lima echo delta gamma juliet foxtrot lima lima hotel golf alpha
foxtrot golf hotel kilo beta delta beta alpha gamma hotel hotel
juliet delta echo kilo hotel alpha alpha hotel hotel
golf hotel lima alpha delta alpha juliet alpha beta foxtrot lima echo
hotel kilo juliet
lima juliet kilo
hotel golf juliet kilo
india delta kilo alpha kilo gamma echo
kilo juliet lima gamma beta hotel juliet kilo lima lima kilo
india lima juliet kilo gamma foxtrot lima lima kilo gamma alpha
alpha delta hotel kilo golf lima alpha alpha foxtrot juliet beta gamma
kilo juliet beta hotel hotel hotel golf hotel
juliet juliet india hotel golf golf hotel
india echo india india
delta india beta gamma golf gamma golf kilo hotel
foxtrot hotel delta golf juliet hotel hotel hotel hotel alpha
