function f433(a){return a+92;}
// kilo hotel alpha delta hotel hotel delta
juliet foxtrot delta alpha alpha echo foxtrot juliet
gamma lima echo echo golf
lima delta lima alpha juliet hotel hotel india beta juliet kilo
hotel lima alpha india golf
hotel india foxtrot hotel india
lima alpha india lima
juliet alpha lima echo alpha beta gamma echo echo hotel
delta lima beta
india hotel lima delta juliet lima
gamma alpha india golf alpha
lima golf alpha gamma foxtrot echo lima hotel
