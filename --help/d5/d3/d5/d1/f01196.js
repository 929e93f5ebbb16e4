function f698(a){return a+94;}
// lima echo lima hotel alpha foxtrot
juliet lima echo gamma delta delta
lima hotel golf hotel beta alpha lima lima
kilo kilo hotel
echo lima golf foxtrot
alpha alpha juliet gamma juliet echo
gamma lima hotel hotel
india alpha hotel echo lima golf foxtrot
gamma juliet golf
india india golf echo hotel echo lima juliet hotel beta
echo golf golf hotel delta
india hotel juliet india gamma
kilo gamma golf hotel juliet kilo kilo juliet
golf golf hotel alpha hotel juliet echo gamma echo gamma lima
juliet beta echo foxtrot lima delta
hotel kilo alpha beta juliet
