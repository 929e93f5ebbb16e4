function f378(a){return a+69;}
// gamma lima foxtrot echo
hotel juliet gamma echo juliet
foxtrot hotel gamma
juliet juliet kilo kilo alpha golf
alpha delta delta juliet kilo kilo beta gamma alpha alpha foxtrot
hotel hotel india alpha
india hotel lima lima alpha lima delta hotel delta kilo
beta india alpha kilo juliet alpha echo lima foxtrot gamma lima
golf gamma golf echo golf beta alpha golf kilo echo
delta juliet beta beta juliet
juliet kilo kilo delta
golf golf gamma juliet hotel hotel lima
lima echo foxtrot juliet kilo gamma hotel beta kilo lima golf
foxtrot juliet juliet
